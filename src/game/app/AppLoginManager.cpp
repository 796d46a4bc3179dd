/*
 * Signs the player in and announces it with LOGIN_COMPLETE; on the web road the session id is in
 * AppConfig by then. startLogin() picks the road, and for the web one loginAddress() builds the
 * signed address that the panel shows. The panel's address and load events go to check(), which
 * uses sessionIdOf() to see whether the login has come back. running_ spans the time from opening
 * the page to success, error or closing, and check() ignores addresses outside it.
 */
#include "game/app/AppLoginManager.h"

#include <cmath>

#include "game/app/AppChannel.h"
#include "game/app/AppLauncherAlert.h"
#include "game/app/AppWebPageManager.h"
#include "game/app/ChannelProfile.h"
#include "game/app/StageWebPanel.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/utils/Log.h"
#include "game/vo/ServerSimpleVO.h"
#include "rt/Date.h"
#include "rt/ErrorEvent.h"
#include "rt/LocationChangeEvent.h"
#include "rt/MD5.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"

namespace game::app {

using game::common::AppConfig;
using game::common::CommonNew;

RT_DEFINE_CLASS(AppLoginManager, "game.app.AppLoginManager") {}

AppLoginManager::AppLoginManager(Token) : _backKey(rt::String(KEY) + u"?sid=") {}

AppLoginManager::~AppLoginManager() {
    if (alert_) alert_->close();
}

namespace {
// Holds the key outside AppLoginManager, so that the static signKey() works without an instance.
// signKey() returns a reference to this stored string, and assigning to it sets the key for later
// logins.
struct SignKeyState : rt::Object {
    rt::String key = u"";
};
}  // namespace

rt::String& AppLoginManager::signKey() {
    return rt::Singletons::instance<SignKeyState>([] { return rt::make<SignKeyState>(); })->key;
}

// The parts are joined without separators, so their order matters: "abc", "12" and "k" are hashed
// as "abc12k".
rt::String AppLoginManager::sign(const rt::String& deviceId, const rt::String& time, const rt::String& key) {
    return rt::md5Hex(deviceId + time + key);
}

// For a path and query of "/a/W_Y_B?sid=x%20y&n=1#t" the fragment is cut, the path "/a/W_Y_B" ends
// in "/W_Y_B" and the result is "x y"; a path "/aW_Y_B" would not count. The first sid pair
// decides.
rt::String AppLoginManager::sessionIdOf(const rt::String& address, const rt::String& loginURL, bool& found) {
    found = false;
    const rt::String origin = AppWebPageManager::originOf(loginURL);
    if (origin.isEmpty() || AppWebPageManager::originOf(address) != origin) return u"";
    rt::String rest = address;
    const int hash = rest.indexOf(u"#");
    if (hash >= 0) rest = rest.substring(0, hash);
    const int q = rest.indexOf(u"?");
    if (q < 0) return u"";
    const rt::String path = rest.substring(origin.length(), q);
    if (!(path == KEY || path.endsWith(rt::String(u"/") + KEY))) return u"";
    for (const rt::String& pair : rest.substring(q + 1).split(u"&")) {
        if (!pair.startsWith(u"sid=")) continue;
        // Set before decoding, so an undecodable id is told apart from an address without one.
        found = true;
        try {
            return rt::decodeURIComponent(pair.substring(4));
        } catch (const std::exception&) {
            return u"";
        }
    }
    return u"";
}

rt::String AppLoginManager::loginAddress(const rt::String& loginURL, double time) {
    // The same text must go into both the time parameter and the signature. The signature covers
    // the plain values, not the percent-encoded ones, and each addition starts with "&", so
    // loginURL has to bring its own query.
    const rt::String t = AppWebPageManager::timeText(time);
    const rt::String device = AppConfig::DEVICE_ID();
    rt::String url = loginURL + u"&token=" + rt::encodeURIComponent(KEY) + u"&time=" + rt::encodeURIComponent(t) +
                     u"&deviceID=" + rt::encodeURIComponent(device) + u"&os=" + rt::encodeURIComponent(AppConfig::os()) +
                     u"&sign=" + rt::encodeURIComponent(sign(device, t, signKey()));
    if (AppConfig::getForcedSwitch()) url += u"&forced_switch=enable";
    return url;
}

void AppLoginManager::startLogin(const rt::Ref<rt::Stage>& stage) {
    if (running_) {
        game::utils::Log::print(u"AppLoginManager", u"a login is under way");
        return;
    }
    postAppDebug(u"logining...");
    auto vo = AppConfig::serverSimpleVO().as<game::vo::ServerSimpleVO>();
    if (!vo) {
        postAppDebug(u"logining error: no server chosen");
        return;
    }
    if (vo->type == 2) {
        dispatchEvent(rt::make<rt::Event>(LOGIN_COMPLETE));
        return;
    }
    switch (ChannelProfile::of(CommonNew::FUID()).login) {
        case LoginRoad::P91: postOnAppMain(u"91Login"); return;
        case LoginRoad::P360: postOnAppMain(u"360Login"); return;
        case LoginRoad::Mobage: postOnAppMain(u"mobageLogin"); return;
        case LoginRoad::Zanver: postOnAppMain(u"ZanverLogin"); return;
        case LoginRoad::Web: break;
    }
    if (signKey().isEmpty()) {
        const rt::String message = u"The web login cannot start: its signing key is not set (NAVAL_LOGIN_SIGN_KEY).";
        game::utils::Log::print(u"AppLoginManager", message);
        postAppDebug(u"logining error: the login signing key is not set");
        if (!alert_) alert_ = rt::make<AppLauncherAlert>();
        alert_->show(u"Login", message, {u"OK", nullptr});
        return;
    }
    if (!_stageWebPanel) {
        _stageWebPanel = rt::make<StageWebPanel>(
            stage, [this](rt::LocationChangeEvent& e) { onChange(e); }, [this](rt::LocationChangeEvent& e) { onChange(e); },
            [this](rt::ErrorEvent& e) { onError(e); }, [this](rt::Event& e) { onComplete(e); }, [this] { onHideComplete(); });
    }
    // Both are set before the page is shown, because check() needs loginURL_ and drops addresses
    // while running_ is false.
    loginURL_ = vo->loginURL;
    running_ = true;
    _stageWebPanel->showPanel(loginAddress(vo->loginURL, rt::Date::now()), 0);
}

void AppLoginManager::check(const rt::String& address) {
    if (!running_) return;
    bool found = false;
    const rt::String sid = sessionIdOf(address, loginURL_, found);
    if (!found) return;
    // running_ stays true here, so a later address can still complete the login.
    if (sid.isEmpty()) {
        postAppDebug(u"logining error: the login page gave no session id");
        return;
    }
    AppConfig::appSid() = sid;
    // Cleared before the panel is hidden and the event goes out: the same address may be reported
    // by both a change and a load event, and only the first may complete the login.
    running_ = false;
    postAppDebug(u"session id received");
    _stageWebPanel->hidePanel();
    dispatchEvent(rt::make<rt::Event>(LOGIN_COMPLETE));
}

void AppLoginManager::onChange(rt::LocationChangeEvent& e) { check(e.location); }

void AppLoginManager::onComplete(rt::Event&) {
    if (_stageWebPanel) check(_stageWebPanel->stageWebViewLocation());
}

void AppLoginManager::onError(rt::ErrorEvent& e) {
    running_ = false;
    game::utils::Log::print(u"AppLoginManager", u"onError", e.type());
    // An error of the return page names its address: its session id stays out of the line.
    rt::String text = e.toString();
    const int at = text.indexOf(_backKey);
    if (at >= 0) text = text.substring(0, at + _backKey.length()) + u"...";
    postAppDebug(u"logining error:" + text);
}

// Closing the page without a session id ends the login without an event; startLogin() may then
// open it again.
void AppLoginManager::onHideComplete() { running_ = false; }

}  // namespace game::app
