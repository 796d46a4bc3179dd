// The launcher's system events: routing by channel with recording bridges, the log-out road to
// the quit (the switch-account dialog shown where a channel uses it), and the background
// handling of the sound.
#include "game/app/AppSystemManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "assets/SymbolRegistry.h"
#include "game/app/AppPayManager.h"
#include "game/app/ChannelProfile.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/SoundManagerExtends.h"
#include "game/model/MainModelLocator.h"
#include "game/module/WindowSkins.h"
#include "game/module/gameUI/AppChangeIdPanel.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/utils/MyTimerManager.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/DynObject.h"
#include "rt/EventLoop.h"
#include "rt/Function.h"
#include "rt/NativeApplication.h"
#include "rt/SharedObject.h"
#include "rt/Singletons.h"
#include "rt/SoundChannel.h"
#include "rt/SoundTransform.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "support/SingletonChecks.h"
#include "support/LauncherChoice.h"
#include "support/SoundFixture.h"

namespace {

using game::app::AppSystemManager;
using game::common::CommonNew;
using game::module::gameUI::AppChangeIdPanel;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;

// What the platform bridges and the launcher's pages receive on "AppMain".
const char16_t* kWatched[] = {u"login_out",         u"91AppLogout",      u"360AppLogout",      u"mobageAppLogout",
                              u"ZanverAppLogout",   u"91AppClickGM",     u"360AppClickBBS",    u"mobageAppClickBBS",
                              u"ZanverAppClickBBS", u"AppLoginOut",      u"AppDebug"};

// Records what comes out on "AppMain" as plain strings, so a test posts an event as the launcher's
// pages would and compares the whole list in order. Log-out callbacks are kept apart in callbacks,
// because a test must call them itself to play the part of the SDK. The listeners hold a pointer
// to the fixture and belong to the dispatcher of the moment, so watch() has to run again after
// fresh().
class AppSystemManagerTest : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        watch();
    }
    // Drops the earlier connections before adding new ones, so a second call does not record an
    // event twice. The order of kWatched does not matter; the order in events is that of dispatch.
    void watch() {
        listeners.clear();
        auto channel = MvcEventDispatcher::getInstance(u"AppMain");
        for (const char16_t* type : kWatched) {
            // The lambda copies the pointer type, which stays valid because the array elements are
            // string literals.
            listeners.add(*channel, type, [this, type](rt::Event& e) {
                auto& event = static_cast<MvcEvent&>(e);
                std::string line = rt::String(type).toUtf8();
                // Only string data is added to the line: a refused button reads "AppDebug:gmclick:
                // no server chosen", while a log-out carrying a callback reads just "91AppLogout"
                // and leaves the callback for the check further down.
                if (event.data.isString()) line += ":" + rt::toString(event.data).toUtf8();
                events.push_back(line);
                // A platform bridge keeps the log-out callback and calls it once the SDK has
                // signed the player out.
                if (auto callback = event.data.as<rt::Function>()) callbacks.push_back(callback);
            });
        }
    }
    // What the switch-account dialog is built of: the panel bases' skins and styles, and the UI
    // manager whose top layer it opens on (again after every fresh()).
    static void dialogParts() {
        assets::SymbolRegistry::install();
        testsupport::defineWindowSkins(*rt::as<testsupport::FixtureConfig>(CommonNew::config()));
        testsupport::TestUI::install();
    }
    // A panel that was never made counts as not shown, so the rows without a dialog can ask as
    // well.
    static bool dialogShown() {
        const auto& panel = AppChangeIdPanel::existing();
        return panel && panel->isShow();
    }
    static void post(const rt::String& type, const rt::Value& data = rt::null) {
        MvcEventDispatcher::dispatchEvent(u"AppMain", rt::make<MvcEvent>(type, data));
    }
    const rt::Ref<AppSystemManager>& manager() { return AppSystemManager::getInstance(); }
    // The "isLoginOut" value in the "App" store's file, as the next run reads it.
    std::string markOnDisk() const {
        // The file is read, not the store in memory, so "true" proves that the value has been
        // written and not merely set.
        std::ifstream in(storageRoot() / "SharedObjects" / rt::SharedObject::fileNameFor(u"App", u"/"));
        std::stringstream text;
        text << in.rdbuf();
        std::smatch m;
        // The match results point into the searched string, so it needs a name and must live until
        // m[1] is copied out.
        const std::string s = text.str();
        // A file with "isLoginOut": true gives the captured word "true". A missing file leaves the
        // text empty, which gives "none", the same as a file without the key.
        return std::regex_search(s, m, std::regex("\"isLoginOut\"\\s*:\\s*(\\w+)")) ? m[1].str() : "none";
    }
    std::vector<std::string> events;
    std::vector<rt::Ref<rt::Function>> callbacks;
    rt::Connections listeners;
};

TEST_F(AppSystemManagerTest, IsOneInstanceAndTheAccountRoadIsTheProfilesPassportFlags) {
    static_assert(ClosedSingleton<AppSystemManager>);
    for (const auto& row : game::app::ChannelProfile::table()) {
        // The two passport flags take no argument, so the row's fuid has to be the current one
        // before they are asked; accountRoad gets it directly. The two answers must agree for each
        // row of the table.
        CommonNew::FUID() = row.fuid;
        const bool passport = game::common::AppConfig::isZanverPassport() || game::common::AppConfig::isZanverPassportIOS();
        EXPECT_EQ(AppSystemManager::accountRoad(row.fuid) == game::app::LoginRoad::Zanver, passport) << row.fuid.toUtf8();
    }
}

TEST_F(AppSystemManagerTest, GameMasterAndSwitchAccountGoByChannel) {
    struct Case {
        const char16_t* fuid;
        std::vector<std::string> gm, logout;  // what each button leads to
        bool dialog;                           // the log-out button opens the switch-account dialog
        bool callback;                         // the log-out event carries the callback
    };
    // The last two rows show that without a chosen server the game-master button ends in a debug
    // line, while the log-out button still opens the dialog. An empty logout list means that
    // nothing watched is sent until the player confirms.
    const Case cases[] = {
        {u"91new", {"91AppClickGM"}, {"91AppLogout"}, false, true},
        {u"360sj", {"360AppClickBBS"}, {"360AppLogout"}, false, true},
        {u"mobage", {"mobageAppClickBBS"}, {"mobageAppLogout"}, false, true},
        {u"GP_en", {"ZanverAppClickBBS"}, {}, true, false},
        {u"appleTw", {"ZanverAppClickBBS"}, {}, true, false},
        {u"test", {"AppDebug:gmclick: no server chosen"}, {}, true, false},
        {u"", {"AppDebug:gmclick: no server chosen"}, {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rt::String(c.fuid).toUtf8());
        // The order counts: fresh() comes first, then the recorder and the dialog's parts are set
        // up anew, then the fuid is set, and only then does the manager start listening.
        fresh();
        watch();
        dialogParts();
        events.clear();
        callbacks.clear();
        CommonNew::FUID() = c.fuid;
        manager()->addEventListeners();
        post(u"AppClickGM");
        EXPECT_EQ(events, c.gm);
        events.clear();
        post(u"AppClickLogout");
        EXPECT_EQ(events, c.logout);
        EXPECT_EQ(dialogShown(), c.dialog);
        // On the bridge channels the callback travels with the log-out event itself. On the dialog
        // channels there must be none yet, since the player has not confirmed.
        ASSERT_EQ(callbacks.size(), c.callback ? 1u : 0u);
        // Expected from the account road and not from the row's dialog flag, because the dialog
        // can open without a close function. The next test covers the confirmation in that case.
        const bool passport = AppSystemManager::accountRoad(c.fuid) == game::app::LoginRoad::Zanver;
        EXPECT_EQ(static_cast<bool>(AppChangeIdPanel::closeFunction()), passport);
        events.clear();
        if (passport) {
            // The dialog's confirmation: the passport bridge gets the callback.
            AppChangeIdPanel::closeFunction()();
            EXPECT_EQ(events, std::vector<std::string>{"ZanverAppLogout"});
            ASSERT_EQ(callbacks.size(), 1u);
            events.clear();
        }
        // Rows with neither a bridge callback nor a close function end here without quitting.
        if (!callbacks.empty()) {
            // The bridge reports the SDK's log-out: the application quits 500 ms later.
            callbacks.back()->call();
            // The callback does not quit by itself: it sends "AppLoginOut", and the manager
            // answers that with "login_out" and starts the delay. So every road to the quit passes
            // through the same event.
            EXPECT_EQ(events, (std::vector<std::string>{"AppLoginOut", "login_out"}));
            advance(AppSystemManager::QUIT_DELAY_MS);
            EXPECT_TRUE(rt::NativeApplication::getInstance()->exitRequested());
        }
    }
}

TEST_F(AppSystemManagerTest, TheLogOutMarksTheStoreAtOnceAndQuitsHalfASecondLater) {
    CommonNew::FUID() = u"test";
    // Started by hand so that the later check of running() shows the log-out stopping it, and not
    // a timer that never ran.
    game::utils::MyTimerManager::getInstance()->start();
    manager()->addEventListeners();
    EXPECT_EQ(markOnDisk(), "none");
    // The dialog's confirmation without a close function.
    post(u"AppLoginOut");
    EXPECT_EQ(events, (std::vector<std::string>{"AppLoginOut", "login_out"}));
    EXPECT_EQ(markOnDisk(), "true") << "on disk before the quit";
    EXPECT_FALSE(game::utils::MyTimerManager::getInstance()->running());
    EXPECT_TRUE(manager()->loggingOut());
    // One millisecond short of the delay, to pin its exact end: with 500 ms this stops at 499.
    advance(AppSystemManager::QUIT_DELAY_MS - 1);
    EXPECT_FALSE(rt::NativeApplication::getInstance()->exitRequested());
    // A second log-out meanwhile, and listeners asked for again, change nothing.
    post(u"AppLoginOut");
    // Asking again must neither register a second set of handlers nor clear the log-out in
    // progress.
    manager()->addEventListeners();
    post(u"AppLoginOut");
    // "AppLoginOut" is recorded at each post, three times by now, so only the answer "login_out"
    // is counted.
    EXPECT_EQ(std::count(events.begin(), events.end(), "login_out"), 1);
    // 499 + 1 = 500 ms since the first log-out. Had the later ones restarted the delay, the quit
    // would not be due yet.
    advance(1);
    EXPECT_TRUE(rt::NativeApplication::getInstance()->exitRequested());
    EXPECT_EQ(rt::NativeApplication::getInstance()->exitCode(), 0);
}

TEST_F(AppSystemManagerTest, TheExitWritesEveryStoreWithChangesNotYetWritten) {
    CommonNew::FUID() = u"test";
    storeSetting(0);  // a timed write, never reached: the shared timer stops at the log-out
    manager()->addEventListeners();
    post(u"AppLoginOut");
    advance(AppSystemManager::QUIT_DELAY_MS);
    ASSERT_TRUE(rt::NativeApplication::getInstance()->exitRequested());
    // The cached stores must go before fresh(), or the setting could come from memory and the test
    // would pass without any write at the exit.
    rt::SharedObject::dropCacheForRestart();
    fresh();
    // Compared strictly, because 0 is easily confused with a value that is missing or false.
    EXPECT_TRUE(rt::strictEquals(setting(), 0)) << rt::toString(setting()).toUtf8();
}

TEST_F(AppSystemManagerTest, PaymentAndAccountPagesReachTheirManagers) {
    manager()->addEventListeners();
    auto main = rt::make<rt::Sprite>();
    rt::Stage::getInstance()->addChild(main);
    CommonNew::mainMc() = main;
    // The payment reaches the manager, which takes the 91 road with the amount as a whole number.
    CommonNew::FUID() = u"91new";
    testsupport::chooseServer("");
    game::model::MainModelLocator::getInstance()->main->role(rt::make<game::vo::main::RoleVO>());
    std::vector<double> coins;
    // Listens for the bridge's own event, one step beyond the manager, so the amount checked is
    // the one the platform would receive.
    listeners.add(*MvcEventDispatcher::getInstance(u"AppMain"), u"91Pay", [&coins](rt::Event& e) {
        coins.push_back(rt::toNumber(static_cast<MvcEvent&>(e).data.as<rt::DynObject>()->get(u"needPayCoins")));
    });
    auto data = rt::make<rt::DynObject>();
    data->set(u"name", 60);
    data->set(u"fee", u"12.7");
    data->set(u"completeFun", rt::makeFunction([](const std::vector<rt::Value>&) {}));
    post(u"APP_PAY", data);
    post(u"APP_PAY");  // no data: nothing
    // The text "12.7" becomes 12: the fraction is cut off, not rounded to 13. The single entry
    // also shows that the post without data sent no payment.
    EXPECT_EQ(coins, std::vector<double>{12});
    CommonNew::FUID() = u"";
    // An empty list undoes the server chosen above, so both account pages answer with a debug line
    // instead of opening.
    game::common::AppConfig::regionalList() = rt::make<game::utils::HashMap>();
    events.clear();
    post(u"repassword");
    post(u"bindEmail");
    EXPECT_EQ(events, (std::vector<std::string>{"AppDebug:repassword: no server chosen",
                                                "AppDebug:bindEmail: no server chosen"}));
    manager()->removeEventListeners();
    events.clear();
    post(u"repassword");
    post(u"AppLoginOut");
    // The one entry is the posted event heard by the test's own recorder. A manager still
    // listening would have added "login_out", and "repassword" would have left a debug line.
    EXPECT_EQ(events, std::vector<std::string>{"AppLoginOut"}) << "nobody answers";
    EXPECT_FALSE(manager()->loggingOut());
}

TEST_F(AppSystemManagerTest, TheBackgroundTurnsTheMusicDownAndTheForegroundOnAgain) {
    manager()->addEventListeners();
    manager()->removeEventListeners();  // the application's two stay
    const auto& player = game::common::SoundManagerExtends::instance();
    auto& application = *rt::NativeApplication::getInstance();
    // In the background before any sound: the first one starts silent.
    application.deactivate();
    EXPECT_TRUE(player->isExitStage);
    player->play(track("sound10"), -1);
    // The sound loads asynchronously, and its volume can be read only once it has a channel.
    ASSERT_TRUE(waitForChannel(track("sound10")));
    EXPECT_DOUBLE_EQ(player->currentSound()->soundTransform()->volume, 0);
    application.activate();
    // The volume is read 100 ms after each switch, not at once. The first reading above needs no
    // wait, because that sound began in the background.
    advance(100);
    EXPECT_DOUBLE_EQ(player->currentSound()->soundTransform()->volume, 1);
    application.deactivate();
    advance(100);
    EXPECT_DOUBLE_EQ(player->currentSound()->soundTransform()->volume, 0);
    application.activate();
    advance(100);
    EXPECT_DOUBLE_EQ(player->currentSound()->soundTransform()->volume, 1);
}

TEST_F(AppSystemManagerTest, DestroyedWithItsListenersAndTheQuitPendingIsHarmless) {
    CommonNew::FUID() = u"test";
    manager()->addEventListeners();
    post(u"AppLoginOut");
    // Both references are taken before the reset, so the old dispatcher and application can still
    // be asked afterwards. Fetching them later would give new instances that prove nothing.
    auto channel = MvcEventDispatcher::getInstance(u"AppMain");
    auto application = rt::NativeApplication::getInstance();
    listeners.clear();
    rt::Singletons::reset();
    EXPECT_FALSE(channel->hasEventListener(u"APP_PAY"));
    EXPECT_FALSE(application->hasEventListener(rt::Event::DEACTIVATE));
    // The reset took the event loop too, so a new one is installed before time can move. 1000 ms
    // is well past the quit delay: a pending quit that had survived would show on the old
    // application.
    rt::EventLoop::installManual();
    loop().advance(1000);
    EXPECT_FALSE(application->exitRequested());
}

}  // namespace
