/*
 * Turns the game's ZANVER requests into calls on one of two platform extensions, and the
 * extension's status codes into login, logout and pay completions. The ios_ flag, fixed at
 * construction, picks the extension for every call. The start runs through initSDK, which gets its
 * values from a subclass, probes for the extension and then finishes at once on Android or, on
 * iOS, after the logo has loaded. Later requests leave through the ext methods and their results
 * come back through onCall, except the iOS logout, which a timer completes.
 */
#include "app/ZanverBridge.h"

#include <exception>

#include "app/FacebookManagerNew.h"
#include "com/zanver/ane/android/ZanverExtension.h"
#include "com/zanver/ane/ios/ZanverExtension.h"
#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/CommonNew.h"
#include "game/model/MainModelLocator.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/utils/Log.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/ApplicationDomain.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/Error.h"
#include "rt/IOErrorEvent.h"
#include "rt/JSON.h"
#include "rt/Loader.h"
#include "rt/LoaderInfo.h"
#include "rt/URLRequest.h"
#include "rt/Weakly.h"

namespace app {

using game::common::AppConfig;
using game::common::CommonNew;
using game::mvc::control::MvcEvent;
using game::utils::Log;
namespace android = com::zanver::ane::android;
namespace ios = com::zanver::ane::ios;

RT_DEFINE_CLASS(ZanverBridge, "app.ZanverBridge") {}

namespace {

// The definition is checked before instance() so that a missing class becomes an rt::Error, which
// initSDK and the logo handler turn into sdkMissing.
const rt::Ref<ios::ZanverExtension>& iosExtension() {
    // Found by its name at every call.
    if (!rt::ApplicationDomain::currentDomain()->hasDefinition(ios::ZanverExtension::CLASS_NAME))
        throw rt::Error(rt::String(ios::ZanverExtension::CLASS_NAME) + u" is not defined");
    return ios::ZanverExtension::instance();
}

// Without a server object the id is the text "0"; otherwise serverID passes through uint32, so the
// text is a plain whole number.
rt::String serverIdText() {
    const rt::Value server = AppConfig::serverSimpleVO();
    return rt::toString(rt::Value(rt::toUint32(server.isObject() ? rt::getProperty(server, u"serverID") : rt::Value(0))));
}

// Null both when there is no main model yet and when that model has no role, so callers test the
// result before reading it.
rt::Ref<game::vo::main::RoleVO> role() {
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    return main ? main->role() : nullptr;
}

}  // namespace

ZanverBridge::ZanverBridge(bool ios) : ChannelBridge(ios ? u"zanver (iOS)" : u"zanver"), ios_(ios) {}

// A logo load still under way is stopped along with the bridge that wanted it.
ZanverBridge::~ZanverBridge() {
    if (logoLoader_) logoLoader_->close();
}

// The constructor does not call this, so whoever makes the bridge must. The handlers are virtual,
// and a pointer to a virtual member dispatches dynamically, so a subclass's override runs even
// though ZanverBridge is named here.
void ZanverBridge::init() {
    listen(u"ANE", u"ZANVER_ANE", &ZanverBridge::onCall);
    listen(u"AppMain", u"ZanverLogin", &ZanverBridge::onAppClickLogin);
    listen(u"AppMain", u"ZanverAppClickBBS", &ZanverBridge::onAppClickBBS);
    listen(u"AppMain", u"ZanverAppLogout", &ZanverBridge::onAppClickLogout);
    listen(u"AppMain", u"ZanverPay", &ZanverBridge::onAppClickPay);
}

void ZanverBridge::alert(const rt::String& message) {
    game::common::AppManager::getInstance()->dispatchSendAlertEvent(u"Error", message, u"OK");
}

void ZanverBridge::initSDK() {
    // Each bridge rejects only the opposite platform's name; any other system value goes on to the
    // probe below.
    if (AppConfig::system() == rt::String(ios_ ? AppConfig::ANDROID : AppConfig::IOS))
        return sdkMissing(u"the other platform");
    // Must come before the check of _appID, which is empty until the subclass has chosen.
    chooseValues();
    if (_appID.isEmpty()) return alert(u"zanver appID is null!");
    try {
        // The instance is fetched only to see whether that throws; the result is not used.
        if (ios_) iosExtension();
        else android::ZanverExtension::instance();
    } catch (const std::exception& e) {
        return sdkMissing(Log::text(e));
    }
    // No completion is sent here on iOS: the logo's COMPLETE handler sends it on a later event.
    if (ios_) return loadLogo();
    configure();
}

void ZanverBridge::configure() {
    const auto& ext = android::ZanverExtension::instance();
    const bool platform = ext->setPlatform(CommonNew::language());
    // A false result is logged and does not hold back initSDKComplete.
    Log::print(this, rt::String(u"setPlatform:") + (platform ? u"true" : u"false"));
    const bool info = ext->setAppInfo(_appID, _appKey, CommonNew::FUID());
    Log::print(this, rt::String(u"setAppInfo:") + (info ? u"true" : u"false"));
    initSDKComplete();
}

void ZanverBridge::loadLogo() {
    if (logoLoader_) logoLoader_->close();
    // The member keeps the loader alive after this method returns, until its events arrive.
    logoLoader_ = rt::make<rt::Loader>();
    logoLoader_->contentLoaderInfo()->addEventListener(rt::Event::COMPLETE, rt::weakly(this, [this](rt::Event&) {
        if (!logoLoader_) return;
        // A load can succeed with content that is not a bitmap; the cast then gives null and the
        // start ends with the alert.
        auto bitmap = rt::as<rt::Bitmap>(logoLoader_->content());
        if (!bitmap || !bitmap->bitmapData()) return alert(u"icons/logo_144.png is not a picture");
        // This runs on a later event, outside the try of initSDK, so it needs its own road to
        // sdkMissing.
        try {
            extSetAppInfo(bitmap->bitmapData());
        } catch (const std::exception& e) {
            return sdkMissing(Log::text(e));
        }
        initSDKComplete();
    }));
    logoLoader_->contentLoaderInfo()->addEventListener(
        rt::IOErrorEvent::IO_ERROR, rt::weakly(this, [](rt::Event&) { alert(u"icons/logo_144.png cannot be loaded"); }));
    logoLoader_->load(rt::make<rt::URLRequest>(u"icons/logo_144.png"));
}

void ZanverBridge::onCall(rt::Event& e) {
    // The cast is unchecked: whoever dispatches "ZANVER_ANE" must send an MvcEvent.
    const rt::Value& data = static_cast<MvcEvent&>(e).data;
    const rt::String code = rt::toString(rt::getProperty(data, u"event"));
    const rt::Value payload = rt::getProperty(data, u"data");
    // Missing or null data becomes an empty text, so the branches below need no null test.
    const rt::String text = payload.isNullish() ? rt::String(u"") : rt::toString(payload);
    try {
        // Both platforms are matched against Android's constants; only the debug code differs, and
        // the sign-out code counts on Android alone.
        if (code == android::ZanverExtension::ZANVER_PAY_COMPLETE) {
            payComplete();
        } else if (code == android::ZanverExtension::ZANVER_SIGNIN_COMPLETE) {
            rt::String sid = text;
            // Android wraps the id in JSON while iOS sends it bare: {"sid":"abc"} on Android and
            // abc on iOS both give "abc".
            if (!ios_) {
                const rt::Value v = rt::getProperty(rt::JSON::parse(text), u"sid");
                sid = v.isNullish() ? rt::String(u"") : rt::toString(v);
            }
            // Thrown before the store, so a failed sign-in leaves the earlier appSid as it was.
            // The new id is stored before loginComplete, so code run from there already finds it.
            if (sid.isEmpty()) throw rt::Error(u"the sign-in has no session id");
            AppConfig::appSid() = sid;
            loginComplete();
        } else if (!ios_ && code == android::ZanverExtension::ZANVER_SIGNOUT_COMPLETE) {
            logoutComplete();
        } else if (code == (ios_ ? u"zanverLog" : android::ZanverExtension::ZANVER_DEBUG)) {
            Log::print(this, u"== debug:" + text);
        } else if (code == android::ZanverExtension::ZANVER_CLICK_FB) {
            // The id that the Facebook login yields is handed on to the extension by
            // extSetFacebookUserID.
            FacebookManagerNew::getInstance()->start(_fbID, rt::weakly(this, &ZanverBridge::extSetFacebookUserID));
        } else {
            Log::print(this, u"onCall default ? " + text);
        }
    } catch (const std::exception& err) {
        alert(code + u"_" + Log::text(err));
    }
}

void ZanverBridge::onAppClickLogin(rt::Event&) {
    if (unavailable()) return;
    extSignIn();
    Log::print(this, u"ZANVER onAppClickLogin...");
}

void ZanverBridge::onAppClickLogout(rt::Event& e) {
    if (unavailable()) return;
    // Kept before signOut, so the close function is in place whenever the completion comes.
    keepCloseFun(e);
    extSignOut();
    FacebookManagerNew::getInstance()->loginoutFacebook();
    if (!ios_) return;
    // Cancelling first leaves one completion for repeated clicks: clicks at 0 and 300 ms give a
    // single logoutComplete at 800 ms.
    timers_.cancel(logoutTimer_);
    logoutTimer_ = timers_.after(500, this, &ZanverBridge::logoutComplete);
}

void ZanverBridge::onAppClickBBS(rt::Event&) {
    if (unavailable()) return;
    auto r = role();
    extSendBug(serverIdText(), r ? r->nickname : rt::String(u""));
}

void ZanverBridge::onAppClickPay(rt::Event&) {
    if (unavailable()) return;
    auto r = role();
    // Reads as (ios_ && r) ? level : 0. A role of level 35 sends 35 on iOS; without a role, or on
    // Android, it is 0.
    extPay(serverIdText(), ios_ && r ? r->level : 0);
}

// Only the iOS road comes here, since its setAppInfo also takes the logo; Android's is called in
// configure.
void ZanverBridge::extSetAppInfo(const rt::Ref<rt::BitmapData>& logo) {
    iosExtension()->setAppInfo(_appID, _appKey, CommonNew::FUID(), logo);
}
void ZanverBridge::extSignIn() {
    if (ios_) iosExtension()->signIn();
    else android::ZanverExtension::instance()->signIn();
}
void ZanverBridge::extSignOut() {
    if (ios_) iosExtension()->signOut();
    else android::ZanverExtension::instance()->signOut();
}
void ZanverBridge::extPay(const rt::String& serverID, std::uint32_t level) {
    if (ios_) iosExtension()->pay(serverID, level, u"");
    else android::ZanverExtension::instance()->pay(serverID, 0, u"");
}
void ZanverBridge::extSendBug(const rt::String& serverID, const rt::String& nickName) {
    if (ios_) iosExtension()->sendBug(serverID, nickName, VERSION);
    else android::ZanverExtension::instance()->sendBug(serverID, nickName, VERSION);
}
void ZanverBridge::extSetFacebookUserID(const rt::String& id) {
    if (ios_) iosExtension()->setFacebookUserID(id);
    else android::ZanverExtension::instance()->setFacebookUserID(id);
}

}  // namespace app
