/*
 * Connects events of the game to native extensions for alerts, package installation and
 * statistics. The constructor subscribes through init, and listeners_ holds the subscriptions;
 * from then on requests arrive as MvcEvent objects whose data carries the arguments. Alert and
 * install requests run inside guarded, so a failing one is traced and dropped. Page views are
 * forwarded only after startGA has run and obtained a tracker.
 */
#include "app/AneManager.h"

#include <cstdlib>
#include <exception>

#include "app/LocalFile.h"
#include "app/ane/Analytics.h"
#include "app/ane/DeviceToolkit.h"
#include "app/ane/NativeAlert.h"
#include "app/ane/Tracker.h"
#include "app/ane/UMengExtension.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/AppConfig.h"
#include "game/common/AppFileManager.h"
#include "game/common/AppManager.h"
#include "game/common/CommonNew.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/GoogleAnalyticsManager.h"
#include "game/utils/Log.h"
#include "rt/File.h"
#include "rt/Function.h"
#include "rt/Singletons.h"

namespace app {

using game::common::AppConfig;
using game::common::CommonNew;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using game::utils::GoogleAnalyticsManager;
using game::utils::Log;

RT_DEFINE_CLASS(AneManager, "app.AneManager") {}

AneManager::Settings AneManager::Settings::fromEnvironment() {
    auto env = [](const char* name) {
        const char* v = std::getenv(name);
        // getenv returns null for an unset variable, so that case becomes an empty string. The
        // values below fill the fields of Settings by position, so their order must match its
        // declaration.
        return rt::String::fromUtf8(v ? v : "");
    };
    return {env("NAVAL_ANALYTICS_ID"), env("NAVAL_ANALYTICS_ID_EN"), env("NAVAL_UMENG_APP_KEY"), env("NAVAL_GAME_TITLE")};
}

AneManager::Settings& AneManager::settings() {
    return *rt::Singletons::instance<Settings>([] { return rt::make<Settings>(); });
}

AneManager::AneManager(Token) { init(); }

void AneManager::init() {
    auto app = game::common::AppManager::getInstance();
    app->addSendAlertEvent(listeners_, [this](rt::Event& e) { sendAlert(e); });
    app->addInstallApkEvent(listeners_, [this](rt::Event& e) { installApk(e); });
    listeners_.add(*MvcEventDispatcher::getInstance(GoogleAnalyticsManager::GA_CHANNEL), GoogleAnalyticsManager::GA_TYPE,
                   [this](rt::Event& e) { onGA(e); });
    listeners_.add(*MvcEventDispatcher::getInstance(GoogleAnalyticsManager::UMENG_CHANNEL),
                   GoogleAnalyticsManager::UMENG_TYPE, [this](rt::Event& e) { onUmeng(e); });
}

// Flattens a path into a single name: "a/b/c" becomes "a_b_c".
rt::String AneManager::formatURL(const rt::String& url) {
    return com::norrik::utils::MyStringUtils::getInstance()->replaceAll(url, u"/", u"_");
}

void AneManager::startUmeng() {
    const rt::String system = AppConfig::system();
    const bool android = system == rt::String(AppConfig::ANDROID);
    // Systems other than Android and iOS stop here. On Android the key and the user id are passed
    // empty; on iOS both are filled in.
    if (!android && system != rt::String(AppConfig::IOS)) return;
    if (!ane::UMengExtension::isSupported()) return;
    const Settings& s = settings();
    ane::UMengExtension::getInstance()->init(s.GAME_TITLE, android ? rt::String(u"") : s.UMENG_APP_KEY,
                                             android ? rt::String(u"") : CommonNew::FUID(), 0, false, true, true,
                                             nullptr);
}

void AneManager::startGA() {
    _isGAInit = true;
    const Settings& s = settings();
    const rt::String& id = CommonNew::language() == rt::String(u"en") ? s.ANALYTICS_ID_EN : s.ANALYTICS_ID;
    // Without support _tracker is not set here, and onGA checks it separately from the flag, which
    // is set either way.
    if (ane::Analytics::isSupported()) _tracker = ane::Analytics::getInstance()->getTracker(id);
    // Called last, so a page view sent from inside it would already find the flag and the tracker
    // in place.
    GoogleAnalyticsManager::getInstance()->openGame();
}

void AneManager::onGA(rt::Event& e) {
    if (!_isGAInit || !_tracker) return;
    _tracker->buildView(rt::toString(static_cast<MvcEvent&>(e).data))->track();
}

// Events on this channel are logged and not counted.
void AneManager::onUmeng(rt::Event&) { Log::print(this, u"友盟事件计数取消"); }

namespace {

// A member of the request's data as text; null (no such button) when it is null or absent.
rt::String textOf(const rt::Value& data, const char16_t* name) {
    rt::Value v = rt::getProperty(data, name);
    return v.isNullish() ? rt::String() : rt::toString(v);
}

rt::Ref<rt::Function> functionOf(const rt::Value& data, const char16_t* name) {
    return rt::getProperty(data, name).as<rt::Function>();
}

// Runs a request's step; any failure is traced and the request dropped.
template <class F>
void guarded(const F& step) {
    // Keeps an exception from a malformed request or a native call from escaping into the code
    // that dispatched the event.
    try {
        step();
    } catch (const std::exception& e) {
        Log::trace(Log::text(e));
    }
}

}  // namespace

void AneManager::sendAlert(rt::Event& e) {
    guarded([&] {
        const rt::Value& data = static_cast<MvcEvent&>(e).data;
        // A null text is passed on as null and not as an empty string, so a request with one
        // button can be told from one whose second button has an empty label.
        const rt::String title = textOf(data, u"title"), message = textOf(data, u"message");
        const rt::String button1 = textOf(data, u"button1"), button2 = textOf(data, u"button2");
        auto callback1 = functionOf(data, u"callback1"), callback2 = functionOf(data, u"callback2");
        ane::NativeAlert::getInstance()->showAlert(title, message, button1, callback1, button2, callback2);
    });
}

void AneManager::installApk(rt::Event& e) {
    guarded([&] {
        const rt::Value& data = static_cast<MvcEvent&>(e).data;
        // The event carries the download's url, while the installer needs a file on disk.
        // storageName turns the url into the stored name, so the package must have been saved
        // under that same name.
        const rt::String name = game::common::AppFileManager::storageName(textOf(data, u"url"));
        const rt::String path = LocalFile::fileOf(name)->nativePath();
        ane::DeviceToolkit::getInstance()->installAPK(path);
    });
}

}  // namespace app
