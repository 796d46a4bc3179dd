#pragma once
// The publisher's passport bridge on iOS (ZanverBridge has the design): the extension is the
// class found by the name "com.zanver.ane.ios::ZanverExtension" at every call. Language
// "zh_tw" chooses APP_ID_APPLE_TW, APP_KEY_APPLE_TW and the Android FB_ID_TW (settings); any
// other language nothing. Status codes: "zanverPayComplete" the role refresh;
// "zanverSignInComplete" the payload is the session id itself; "zanverLog" logged ("==
// debug:"); "zanverClickFB" as on Android; any other (the sign-out too) "onCall default ? ".
#include "app/ZanverBridge.h"
#include "rt/Singleton.h"

namespace app {

class AneManagerZANVER_IOS : public ZanverBridge, public rt::Singleton<AneManagerZANVER_IOS> {
    RT_CLASS(AneManagerZANVER_IOS, ZanverBridge)
public:
    explicit AneManagerZANVER_IOS(Token);

    static rt::String APP_ID_APPLE_TW();
    static rt::String APP_KEY_APPLE_TW();
    static rt::String FB_ID_TW();

protected:
    void chooseValues() override;
};

}  // namespace app
