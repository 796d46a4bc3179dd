#pragma once
// The launcher login. startLogin takes one of three roads for the chosen server
// (AppConfig::serverSimpleVO):
//
//   - a server of type 2 needs none: LOGIN_COMPLETE at once;
//   - a channel with a platform SDK (ChannelProfile::login): its request ("91Login",
//     "360Login", "mobageLogin", "ZanverLogin") is posted on "AppMain" and the bridge completes
//     the login by dispatching LOGIN_COMPLETE on the manager;
//   - any other channel: the publisher's login page (the server's loginURL with token, time,
//     deviceID, os, sign and, after a log-out, forced_switch, every value percent-encoded) in
//     the manager's StageWebPanel. sign = MD5(deviceID + time + signing key).
//
// The page ends on the return address <loginURL's scheme and host>/.../W_Y_B?sid=<session id>.
// sessionIdOf reads it: only an address on the login page's own scheme and host whose last path
// segment is KEY counts; the sid is its query value (cut at "&" or "#", percent-decoded). A
// non-empty sid goes to AppConfig::appSid, the panel is hidden and LOGIN_COMPLETE follows; an
// empty or undecodable one is a failed login (a debug line, the panel stays). The session id
// and the signing key are never written to the log or the debug overlay.
//
// Without a signing key (signKey() empty) the web road sends no request: the launcher alert
// says so (one button, "OK") besides a debug line. A submit while a web login runs (from startLogin to its completion, its close or
// its page's error) is ignored.
#include <memory>

#include "rt/EventDispatcher.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::app {

class AppLauncherAlert;
class StageWebPanel;

class AppLoginManager : public rt::EventDispatcher, public rt::Singleton<AppLoginManager> {
    RT_CLASS(AppLoginManager, rt::EventDispatcher)
public:
    static constexpr const char16_t* LOGIN_COMPLETE = u"login_complete";
    static constexpr const char16_t* KEY = u"W_Y_B";

    explicit AppLoginManager(Token);
    ~AppLoginManager() override;

    // The signing key shared with the login service (a setting of the run; "" : none given).
    static rt::String& signKey();
    // MD5 (lower-case hex) of deviceID + time + key.
    static rt::String sign(const rt::String& deviceId, const rt::String& time, const rt::String& key);
    // The session id of a return address for a login page at loginURL; "" (found empty) sets
    // `found` and returns ""; not a return address: found = false.
    static rt::String sessionIdOf(const rt::String& address, const rt::String& loginURL, bool& found);
    // The login page's address for the server's loginURL (see above).
    static rt::String loginAddress(const rt::String& loginURL, double time);

    void startLogin(const rt::Ref<rt::Stage>& stage);
    // A web login is under way.
    bool running() const { return running_; }
    const rt::Ref<StageWebPanel>& panel() const { return _stageWebPanel; }

private:
    void check(const rt::String& address);
    void onChange(rt::LocationChangeEvent& e);
    void onError(rt::ErrorEvent& e);
    void onComplete(rt::Event& e);
    void onHideComplete();

    rt::String _backKey;
    rt::String loginURL_;
    bool running_ = false;
    rt::Ref<StageWebPanel> _stageWebPanel;
    rt::Ref<AppLauncherAlert> alert_;
};

}  // namespace game::app
