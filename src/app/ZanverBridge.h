#pragma once
// The one design of the publisher's passport bridges (AneManagerZANVER on Android,
// AneManagerZANVER_IOS on iOS). Made once, it listens, in this order, on "ANE" for
// "ZANVER_ANE" (onCall) and on "AppMain" for "ZanverLogin", "ZanverAppClickBBS",
// "ZanverAppLogout" and "ZanverPay".
//
//   initSDK      the other platform: SDK_INIT_COMPLETE at once. The app id, key and Facebook id
//                by language and channel (settings); none: the native alert "Error" /
//                "zanver appID is null!" / "OK" and the start stops. The extension missing on
//                this device: the missing-SDK road (ChannelBridge). Otherwise the SDK is
//                configured (Android: setPlatform, setAppInfo, their results logged; iOS: the
//                logo "icons/logo_144.png" loaded, then setAppInfo with its bitmap data; a logo
//                that cannot be loaded gives the "Error" alert and stops), then SDK_INIT_COMPLETE.
//   onCall       by the status code (see the table in AneManagerZANVER.h); any error shows the
//                alert "Error" / code + "_" + the error's message. A sign-in without a
//                non-empty session id is such an error: nothing is stored, nothing completes.
//   logout       the close function kept (the last one wins), signOut, the Facebook session
//                closed; Android closes on "zanverSignOutComplete", iOS 500 ms later.
//   pay          signs nothing itself: Android pay(server id, 0, ""), iOS pay(server id, the
//                role's level, ""); "zanverPayComplete" refreshes the role.
//   help         sendBug(server id, nickname, "14.07.07.121|16:00").
// The session id is never logged.
#include <cstdint>

#include "app/ChannelBridge.h"
#include "rt/Forward.h"
#include "rt/Timers.h"

namespace app {

class ZanverBridge : public ChannelBridge {
    RT_CLASS(ZanverBridge, ChannelBridge)
public:
    static constexpr const char16_t* VERSION = u"14.07.07.121|16:00";

    ~ZanverBridge() override;

    virtual void initSDK();

    const rt::String& appID() const { return _appID; }
    const rt::String& appKey() const { return _appKey; }
    const rt::String& fbID() const { return _fbID; }

protected:
    explicit ZanverBridge(bool ios);
    void init();
    // Chooses _appID, _appKey and _fbID for the language and channel.
    virtual void chooseValues() = 0;

    virtual void onCall(rt::Event& e);
    virtual void onAppClickLogin(rt::Event& e);
    virtual void onAppClickBBS(rt::Event& e);
    virtual void onAppClickLogout(rt::Event& e);
    virtual void onAppClickPay(rt::Event& e);

    rt::String _appID = u"";
    rt::String _appKey = u"";
    rt::String _fbID = u"";

private:
    // The extension's calls, on Android's ZanverExtension or iOS's class found by name.
    void extSetAppInfo(const rt::Ref<rt::BitmapData>& logo);
    void extSignIn();
    void extSignOut();
    void extPay(const rt::String& serverID, std::uint32_t level);
    void extSendBug(const rt::String& serverID, const rt::String& nickName);
    void extSetFacebookUserID(const rt::String& id);
    void configure();
    void loadLogo();
    static void alert(const rt::String& message);

    bool ios_;
    rt::Timers::Id logoutTimer_ = 0;
    rt::Ref<rt::Loader> logoLoader_;
    rt::Timers timers_;
};

}  // namespace app
