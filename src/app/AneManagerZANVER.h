#pragma once
// The publisher's passport bridge on Android (ZanverBridge has the design). The app id, key and
// Facebook id come from the settings (app::SdkSettings), chosen by CommonNew::language() and
// the channel:
//
//   "en"     channels "91_en", "zanver_en", "wyb_en_fcv1": APP_ID_EN_ZANVER, APP_KEY_EN_ZANVER;
//            any other: APP_ID_EN, APP_KEY_EN; always FB_ID_EN
//   "zh_tw"  channel "GP_online_tw": APP_ID_TW_ONLINE, APP_KEY_TW_ONLINE, FB_ID_TW_ONLINE;
//            any other: APP_ID_TW, APP_KEY_TW, FB_ID_TW
//   other    nothing (the "zanver appID is null!" alert)
//
// Status codes of onCall: "zanverPayComplete" the role refresh; "zanverSignInComplete" the JSON
// payload's "sid" to AppConfig::appSid, then login_complete; "zanverSignOutComplete" the close
// function; "zanverDebug" logged ("== debug:"); "zanverClickFB" the Facebook login with the
// Facebook id, whose user id goes to setFacebookUserID; any other "onCall default ? " + payload.
#include "app/ZanverBridge.h"
#include "rt/Singleton.h"

namespace app {

class AneManagerZANVER : public ZanverBridge, public rt::Singleton<AneManagerZANVER> {
    RT_CLASS(AneManagerZANVER, ZanverBridge)
public:
    explicit AneManagerZANVER(Token);

    static rt::String APP_ID_TW();
    static rt::String APP_KEY_TW();
    static rt::String FB_ID_TW();
    static rt::String APP_ID_TW_ONLINE();
    static rt::String APP_KEY_TW_ONLINE();
    static rt::String FB_ID_TW_ONLINE();
    static rt::String APP_ID_EN();
    static rt::String APP_KEY_EN();
    static rt::String APP_ID_EN_ZANVER();
    static rt::String APP_KEY_EN_ZANVER();
    static rt::String FB_ID_EN();

protected:
    void chooseValues() override;
};

}  // namespace app
