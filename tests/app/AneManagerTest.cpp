// The native bridge base with a scripted native side per extension: what reaches which
// extension for the alerts, installs and analytics events, and nothing at all without them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AneManager.h"
#include "app/ane/NativeExtensions.h"
#include "app/ane/Tracker.h"
#include "game/common/AppConfig.h"
#include "game/common/AppFileManager.h"
#include "game/common/AppManager.h"
#include "game/common/CommonNew.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/Log.h"
#include "rt/Capabilities.h"
#include "rt/ExtensionContext.h"
#include "rt/Function.h"
#include "rt/Singletons.h"
#include "support/ManualClockFixture.h"
#include "support/SingletonChecks.h"
#include "support/TempDir.h"

namespace {

using app::AneManager;
using game::common::AppConfig;
using game::common::AppManager;
using game::common::CommonNew;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
namespace ids = app::ane::ExtensionIds;
using rt::String;

// Turns one argument into text for the call record. A function has no useful text of its own, so
// it is written as "fn", and null or undefined as "null".
std::string argText(const rt::Value& v) {
    if (v.isNullish()) return "null";
    if (v.is<rt::Function>()) return "fn";
    return rt::toString(v).toUtf8();
}

// Each scripted extension writes its calls into one shared list, in the order they come, so a test
// can compare the calls of several extensions at once. Log lines are gathered apart in traces.
// Both lists are emptied by start().
class AneManagerTest : public ManualClockFixture {
protected:
    void SetUp() override {
        ManualClockFixture::SetUp();
        start();
    }
    void TearDown() override {
        // The sink writes into this fixture's list, so it has to go before the fixture does.
        game::utils::Log::setTraceSink(nullptr);
        ManualClockFixture::TearDown();
    }

    // A fresh run (the registry reset) on the device whose version text is `version`.
    void restart(const String& version) {
        game::utils::Log::setTraceSink(nullptr);
        // Ends the old bridge and its state, so the next getInstance builds a new one that sees
        // the version set below.
        rt::Singletons::reset();
        ManualClockFixture::SetUp();
        rt::Capabilities::setVersion(version);
        start();
    }
    void start() {
        calls.clear();
        traces.clear();
        game::utils::Log::setTraceSink([this](const String& line) { traces.push_back(line.toUtf8()); });
        // The folder ends in a slash because the install path is expected as folder and file name
        // put together.
        AppConfig::localDir() = String::fromUtf8(dir.path().string() + "/");
        CommonNew::FUID() = u"zanver_tw";
        // In order: the tracker id for most languages, the one for "en", the Umeng key, and the
        // application name.
        AneManager::settings() = {u"UA-1-1", u"UA-1-3", u"0123456789abcdef01234567", u"Naval"};
    }

    // The scripted native side of one extension: every call recorded as
    // "<extension>.<function>(<arguments>)"; an alert presses the button `press` (1 or 2).
    void standIn(const char16_t* id) {
        // Drops the prefix "app.ane.", so "app.ane.NativeAlert" is recorded as NativeAlert.
        const std::string name = String(id).toUtf8().substr(std::string("app.ane.").size());
        // The name is captured by value because the handler is called long after this function has
        // returned.
        rt::ExtensionContext::registerStandIn(
            id, [this, name](rt::ExtensionContext&, const String& fn, const std::vector<rt::Value>& args) -> rt::Value {
                std::string line = name + "." + fn.toUtf8() + "(";
                // The comma goes before each argument but the first, so a call without arguments
                // ends in "()".
                for (std::size_t i = 0; i < args.size(); ++i) line += (i ? "," : "") + argText(args[i]);
                calls.push_back(line + ")");
                if (fn == u"showAlert" && press > 0) {
                    // The arguments are title, message, first button, its callback, second button,
                    // its callback; so button 1 calls index 3 and button 2 calls index 5. A button
                    // without a function calls nothing.
                    if (auto callback = args.at(press == 1 ? 3 : 5).as<rt::Function>()) callback->call({});
                }
                return rt::Value();
            });
    }
    void allStandIns() {
        for (const char16_t* id : {ids::UMENG, ids::ANALYTICS, ids::NATIVE_ALERT, ids::DEVICE_TOOLKIT}) standIn(id);
    }
    // Without data the event carries null, which is what the tests of requests without data rely
    // on.
    static void post(const char16_t* channel, const char16_t* type, const rt::Value& data = rt::null) {
        MvcEventDispatcher::dispatchEvent(channel, rt::make<MvcEvent>(type, data));
    }
    std::size_t tracesContaining(const std::string& text) const {
        std::size_t n = 0;
        // Adds one for each line that holds the text, however often the text stands in that line.
        for (const auto& t : traces) n += t.find(text) != std::string::npos;
        return n;
    }

    testsupport::TempDir dir{"ane"};
    std::vector<std::string> calls;
    std::vector<std::string> traces;
    // Zero presses no button, so an alert is only recorded.
    int press = 0;
};

TEST_F(AneManagerTest, IsOneInstance) {
    static_assert(ClosedSingleton<AneManager>);
    EXPECT_EQ(AneManager::getInstance().get(), AneManager::getInstance().get());
}

TEST_F(AneManagerTest, FormatUrlFlattensSlashes) {
    // A leading slash is replaced as well, and a name without one stays as it is.
    const std::pair<const char16_t*, const char16_t*> rows[] = {
        {u"a/b/c.png", u"a_b_c.png"}, {u"/x", u"_x"}, {u"plain.xml", u"plain.xml"}};
    for (const auto& [url, name] : rows) EXPECT_EQ(AneManager::formatURL(url), String(name)) << String(url).toUtf8();
}

TEST_F(AneManagerTest, AlertsShowTheirButtonsAndCallTheChosenCallback) {
    standIn(ids::NATIVE_ALERT);
    AneManager::getInstance();
    std::vector<std::string> pressed;
    auto one = rt::makeFunction([&](const std::vector<rt::Value>&) { pressed.push_back("one"); });
    auto two = rt::makeFunction([&](const std::vector<rt::Value>&) { pressed.push_back("two"); });
    auto app = AppManager::getInstance();

    // With only a title and a message, the single button gets the text "OK" and the other places
    // are null.
    app->dispatchSendAlertEvent(u"Title", u"Message");
    press = 2;
    app->dispatchSendAlertEvent(u"T", u"M", u"Yes", one, u"No", two);
    // Both alerts are recorded in full, callbacks included, while only the second had a button
    // pressed.
    EXPECT_EQ(calls, (std::vector<std::string>{"NativeAlert.showAlert(Title,Message,OK,null,null,null)",
                                               "NativeAlert.showAlert(T,M,Yes,fn,No,fn)"}));
    EXPECT_EQ(pressed, std::vector<std::string>{"two"});
}

TEST_F(AneManagerTest, InstallsThePackageOfTheStorageNameInsideTheFolder) {
    standIn(ids::DEVICE_TOOLKIT);
    AneManager::getInstance();
    const std::string folder = dir.path().string() + "/";
    // The rows with a slash are the ones that matter: neither "../up.apk" nor "a/b.apk" may lead
    // out of the folder or into a subfolder.
    for (const char16_t* url : {u"AppGame.apk", u"../up.apk", u"a/b.apk"}) {
        calls.clear();
        AppManager::getInstance()->dispatchInstallApkEvent(url);
        // The expected name comes from the file manager itself, so the installer is held to the
        // name under which that manager stores the package.
        const std::string name = game::common::AppFileManager::storageName(url).toUtf8();
        EXPECT_EQ(name.find('/'), std::string::npos);
        EXPECT_EQ(calls, std::vector<std::string>{"DeviceToolkit.installAPK(" + folder + name + ")"});
    }
}

TEST_F(AneManagerTest, RequestsWithoutDataOnlyTrace) {
    allStandIns();
    AneManager::getInstance();
    // Both requests get null as data. Each must leave one trace and make no call, although all
    // extensions are there.
    post(u"AppMain", AppManager::SEND_ALERT);
    post(u"AppMain", AppManager::INSTALL_APK);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(traces.size(), 2u);
}

TEST_F(AneManagerTest, TheTrackerIdFollowsTheLanguage) {
    // Only "en" takes the second id; the other two languages share the first.
    const std::pair<const char16_t*, const char*> rows[] = {{u"en", "UA-1-3"}, {u"zh_tw", "UA-1-1"}, {u"jp", "UA-1-1"}};
    for (const auto& [language, id] : rows) {
        SCOPED_TRACE(String(language).toUtf8());
        restart(u"AND 32,0,0,0");
        allStandIns();
        // The language is set before startGA, which picks the id by it.
        CommonNew::setLanguage(language);
        AneManager::getInstance()->startGA();
        post(u"GoogleAnalytics", u"GA", String(u"loginComplete\\zanver_tw"));
        const std::string tid = id;
        // startGA makes the tracker and reports openGame by itself, with the FUID after a
        // backslash. The posted event follows as its own view on the same tracker.
        EXPECT_EQ(calls, (std::vector<std::string>{"Analytics.getTracker(" + tid + ")",
                                                   "Analytics.trackView(" + tid + ",openGame\\zanver_tw)",
                                                   "Analytics.trackView(" + tid + ",loginComplete\\zanver_tw)"}));
    }
}

TEST_F(AneManagerTest, AnalyticsEventsBeforeStartGaOrWithoutTheExtensionAreDropped) {
    allStandIns();
    auto ane = AneManager::getInstance();
    // An event before startGA makes no call, even with the extension in place.
    post(u"GoogleAnalytics", u"GA", String(u"early"));
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(ane->isGAInit());

    rt::ExtensionContext::unregisterStandIn(ids::ANALYTICS);
    ane->startGA();
    post(u"GoogleAnalytics", u"GA", String(u"late"));
    // The flag tells that startGA has run, not that there is a tracker: here it is true while
    // tracker() is empty.
    EXPECT_TRUE(ane->isGAInit());
    EXPECT_FALSE(ane->tracker());
    EXPECT_TRUE(calls.empty());
}

TEST_F(AneManagerTest, UmengEventsAreOnlyLogged) {
    allStandIns();
    AneManager::getInstance();
    post(u"UmengAnalytics", u"Umeng", rt::Value(String(u"x")));
    EXPECT_TRUE(calls.empty());
    // The event is received and traced once, but not passed on to the extension that is present.
    EXPECT_EQ(tracesContaining("友盟事件计数取消"), 1u);
}

TEST_F(AneManagerTest, UmengStartsWithTheKeyAndChannelOnIosOnly) {
    // Android does call init, but with an empty key and channel; iOS passes the key and the FUID.
    // A null text stands for no call at all, as on the desktop.
    const std::pair<const char16_t*, const char*> rows[] = {
        {u"AND 32,0,0,0", "UMengExtension.init(Naval,,,0,false,true,true,null)"},
        {u"IOS 13,0,0,0", "UMengExtension.init(Naval,0123456789abcdef01234567,zanver_tw,0,false,true,true,null)"},
        {u"LNX 32,0,0,0", nullptr}};
    for (const auto& [version, call] : rows) {
        SCOPED_TRACE(String(version).toUtf8());
        // The version has to be in place before the bridge starts, since it decides which row
        // applies.
        restart(version);
        allStandIns();
        AneManager::getInstance()->startUmeng();
        EXPECT_EQ(calls, call ? std::vector<std::string>{call} : std::vector<std::string>{});
    }
}

TEST_F(AneManagerTest, WithoutAnyExtensionNothingIsCalledAndNothingThrows) {
    for (const char16_t* version : {u"AND 32,0,0,0", u"IOS 13,0,0,0"}) {
        restart(version);
        auto ane = AneManager::getInstance();
        EXPECT_NO_THROW(ane->startUmeng());
        EXPECT_NO_THROW(ane->startGA());
        EXPECT_FALSE(ane->tracker());
        EXPECT_NO_THROW(AppManager::getInstance()->dispatchSendAlertEvent(u"T", u"M"));
        EXPECT_NO_THROW(AppManager::getInstance()->dispatchInstallApkEvent(u"AppGame.apk"));
        // One line for the alert and one for the install. Starting Umeng and analytics without
        // their extensions adds no such line.
        EXPECT_EQ(tracesContaining("is not supported on this platform."), 2u);
    }
}

TEST_F(AneManagerTest, DestroyedWhileRegisteredLeavesNoListenerBehind) {
    allStandIns();
    AneManager::getInstance()->startGA();
    // These references keep the three channels alive across the reset, so their listeners can
    // still be asked for afterwards.
    rt::Ref<rt::EventDispatcher> appMain = MvcEventDispatcher::getInstance(u"AppMain");
    rt::Ref<rt::EventDispatcher> ga = MvcEventDispatcher::getInstance(u"GoogleAnalytics");
    rt::Ref<rt::EventDispatcher> umeng = MvcEventDispatcher::getInstance(u"UmengAnalytics");
    // Shows that the bridge was listening at first; without this the checks after the reset would
    // also pass for a bridge that never registered.
    ASSERT_TRUE(appMain->hasEventListener(AppManager::SEND_ALERT));
    rt::Singletons::reset();  // the bridge goes; the channels are still held here
    for (const auto& [channel, type] : {std::pair{appMain, AppManager::SEND_ALERT}, std::pair{appMain, AppManager::INSTALL_APK},
                                        std::pair{ga, u"GA"}, std::pair{umeng, u"Umeng"}}) {
        EXPECT_FALSE(channel->hasEventListener(type));
        // A listener left behind would now run on a bridge that is gone.
        channel->dispatchEvent(rt::make<MvcEvent>(type, rt::null));
    }
    // The reset cleared the registry, so the base fixture is set up again before its TearDown
    // runs.
    ManualClockFixture::SetUp();
}

}  // namespace
