// The launcher's entry: the device scale and chat layout values, the channel's platform bridge
// (scripted fake bridges on the manual clock), the guarded state machine, the debug overlay,
// the launcher alert's retry and quit, and a launcher destroyed while it listens.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/AirDeviceId.h"
#include "game/app/AppDownProgressBar.h"
#include "game/app/AppLauncherAlert.h"
#include "game/app/AppLoaderPanelManager.h"
#include "game/app/AppMain.h"
#include "Main.h"
#include "game/app/AppSelectSevicePanel.h"
#include "game/app/ClickManager.h"
#include "game/utils/HashMap.h"
#include "game/app/ChannelProfile.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/SoundManagerExtends.h"
#include "game/components/ToolTip.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/Log.h"
#include "rt/ExtensionContext.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/NativeApplication.h"
#include "rt/ApplicationDomain.h"
#include "rt/EventLoop.h"
#include "rt/MovieClip.h"
#include "rt/Rectangle.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "support/ContentServer.h"
#include "support/SourceDir.h"
#include "support/SymbolFixture.h"

namespace {

using game::app::AppLauncherAlert;
using game::app::AppMain;
using game::app::BridgeKind;
using game::app::ChannelProfile;
using game::common::AppConfig;
using game::common::CommonNew;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using State = AppMain::State;
using Step = AppMain::Step;
namespace fs = std::filesystem;

// Sends under the name "AppMain", which the launcher listens on. Its handlers have run when this
// returns: the overlay test reads the new line right after the call.
void post(const char16_t* type, const rt::Value& data = rt::null) {
    MvcEventDispatcher::dispatchEvent(u"AppMain", rt::make<MvcEvent>(type, data));
}

// Runs the real launcher on a manual clock over copied content, so timers and loads move on when a
// test calls advance. Tests either let the launcher walk its road with started(), or have reach()
// stop it in a given state and then feed it single steps.
class AppMainTest : public SymbolFixture {
protected:
    // The content is copied so that a test can delete or replace a file. copy_file throws when the
    // target exists, so this runs once per folder; restart() keeps the folders and does not call
    // it.
    void SetUp() override {
        SymbolFixture::SetUp();
        for (const char* f : {"AppMain.swf", "InitLoading.swf", "application.xml"})
            fs::copy_file(testsupport::bundledContent() / f, appRoot() / f);
        channelFile("test");
        ::app::AirDeviceId::installStandIn(u"dev-1");
        screen(1136, 640);
    }
    void TearDown() override {
        if (main_) {
            // The hook writes into this fixture, so it is cleared before the launcher leaves the
            // stage, where its own cleanup runs.
            main_->stateChanged = nullptr;
            if (main_->parent()) main_->parent()->removeChild(main_);
            main_ = nullptr;
        }
        SymbolFixture::TearDown();
    }

    // A fresh client (a new run) over the same folders, its log lines dropped.
    void restart() {
        // The fixture's reference goes first, so that it does not carry the old launcher past the
        // reset.
        main_ = nullptr;
        rt::Singletons::reset();
        // The reset takes the loop, the roots, the symbols and the device id with it, so each is
        // installed again before a launcher starts. The screen size is not set here: a test that
        // needs one calls screen() afterwards.
        rt::EventLoop::installManual();
        pointRootsAtTempDir();
        assets::SymbolRegistry::install();
        game::utils::Log::setTraceSink([](const rt::String&) {});
        ::app::AirDeviceId::installStandIn(u"dev-1");
    }
    // Written byte for byte, with any spaces and line ends, so a test can check that the launcher
    // trims them.
    void channelFile(const std::string& text) { testsupport::writeFileBytes(appRoot() / "asfuid", text); }
    // The full-screen size is given as the device reports it, the stage always as landscape: 640 x
    // 960 makes a stage of 960 x 640.
    void screen(double w, double h) {
        rt::Stage::getInstance()->setFullScreenSize(w, h);
        rt::Stage::getInstance()->setStageSize(std::max(w, h), std::min(w, h));
    }
    // A fake bridge: records each initSDK at the clock's time; posts "SDK_INIT_COMPLETE" from
    // inside it unless silent.
    void fakeBridge(BridgeKind kind, bool silent = false) {
        // Registering the same id again replaces the earlier fake. The retry test relies on this
        // to swap a silent bridge for one that answers.
        rt::ExtensionContext::registerStandIn(
            ChannelProfile::bridgeExtensionId(kind),
            [this, silent](rt::ExtensionContext&, const rt::String& fn, const std::vector<rt::Value>&) -> rt::Value {
                if (fn != u"initSDK") rt::ExtensionContext::noSuchMethod(fn);
                initCalls.push_back(now());
                // Posted before initSDK returns, so the launcher must already be waiting for the
                // SDK when it makes the call; in an earlier state the step would be ignored.
                if (!silent) post(u"SDK_INIT_COMPLETE");
                return rt::Value(true);
            });
    }

    const rt::Ref<AppMain>& start() {
        main_ = rt::make<AppMain>();
        // Set before addChild, so that no state change made while the launcher enters the stage is
        // missed.
        main_->stateChanged = [this](State, State to) { changes.push_back(to); };
        rt::Stage::getInstance()->addChild(main_);
        return main_;
    }
    // Runs the road from the start to the enter-movie state.
    const rt::Ref<AppMain>& started() {
        start();
        // The channel "test" waits for no bridge, so one millisecond covers the channel file and
        // the loading library. A test that has chosen another channel must not rely on this.
        advance(1);
        EXPECT_EQ(main_->state(), State::EnterMovie);
        return main_;
    }
    // A launcher resting in the state (the steps from the enter movie on are fired by hand).
    const rt::Ref<AppMain>& reach(State s) {
        // A silent bridge holds the launcher in WaitingSdk until the step is fired by hand.
        // LoadingInit in turn lasts until the loop runs, which makes both states places to stop.
        channelFile("91new");
        fakeBridge(BridgeKind::P91, true);
        start();
        if (s == State::ReadingChannel) return main_;
        advance(1);
        if (s == State::WaitingSdk) return main_;
        main_->onLauncherEvent(Step::SdkInitComplete);
        if (s == State::LoadingInit) return main_;
        advance(1);
        // The steps in the order of the road; the loop below stops at the first one that is no
        // longer needed.
        const Step road[] = {Step::PlayComplete, Step::LoginComplete, Step::UpdateComplete, Step::CheckComplete,
                             Step::AddedToStage};
        for (const Step step : road) {
            // Checked before each step. For BootLoader the launcher fires PlayComplete,
            // LoginComplete and UpdateComplete; "91new" has no file check, so the last one already
            // arrives there and the next round breaks off.
            if (main_->state() == s) break;
            // A channel of the file check, whose application list is missing: the check rests
            // on its alert.
            if (step == Step::UpdateComplete && s == State::FileCheck) CommonNew::FUID() = u"test";
            // On the stage the boot loader starts as soon as the launcher adds it: the launcher
            // rests in the boot-loader state only off the stage.
            if (step == Step::UpdateComplete && s == State::BootLoader) main_->parent()->removeChild(main_);
            main_->onLauncherEvent(step);
        }
        EXPECT_EQ(main_->state(), s);
        return main_;
    }
    // Counts the lines that contain the text, each once however often it occurs in them. Needs a
    // live launcher.
    std::size_t linesWith(const std::string& text) const {
        std::size_t n = 0;
        for (const auto& l : main_->debugLines()) n += l.toUtf8().find(text) != std::string::npos;
        return n;
    }

    rt::Ref<AppMain> main_;
    // Clock times of the initSDK calls, in order. Like the list of changes it survives restart(),
    // so a test that loops clears it.
    std::vector<double> initCalls;
    // The states entered, in order, without the ones they came from.
    std::vector<State> changes;
};

// The large screen shows how the chat values belong together: 2048 / 1.6 gives the use width 1280,
// and 1536 / 1.52 is about 1010.5, for which the table holds 1010. The smaller screens keep a chat
// scale of 1 and their own size.
TEST_F(AppMainTest, ScaleAndChatLayoutFollowTheScreen) {
    struct Case {
        double w, h;
        double global;
        bool hd;
        double loading;
        std::uint32_t useWidth;
        double chatScale, bigScale;
        std::uint32_t useHeight;
    } cases[] = {
        {960, 640, 1, false, 1.0, 960, 1, 1, 640},
        {1136, 640, 1, false, 1.1, 1136, 1, 1, 640},
        {1024, 768, 1, false, 1.0, 1024, 1, 1, 768},
        {1280, 800, 1, false, 1.3, 1280, 1, 1, 800},
        {2048, 1536, 1.92, true, 2.0, 1280, 1.6, 1.52, 1010},
        {480, 320, 1, false, 1, 480, 1, 1, 320},
        {640, 960, 1, false, 1.0, 960, 1, 1, 640},  // portrait: the canvas is landscape
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        // The values are worked out when a launcher starts, so each row needs a new client, and
        // its screen size must be set before started().
        restart();
        screen(c.w, c.h);
        started();
        EXPECT_DOUBLE_EQ(AppConfig::APP_GOLBA_SCALE(), c.global);
        EXPECT_EQ(AppConfig::is_hd(), c.hd);
        EXPECT_NEAR(AppConfig::APP_LOADING_SCALE(), c.loading, 1e-12);
        EXPECT_EQ(AppConfig::APP_CHAT_USE_WIDTH(), c.useWidth);
        EXPECT_DOUBLE_EQ(AppConfig::APP_CHAT_SCALE(), c.chatScale);
        EXPECT_NEAR(AppConfig::APP_CHAT_BIG_SCALE(), c.bigScale, 1e-12);
        EXPECT_EQ(AppConfig::APP_CHAT_USE_HEIGHT(), c.useHeight);
        // Width is the longer side whichever way the device is held, so the portrait row expects
        // the same canvas as 960 x 640.
        EXPECT_EQ(AppConfig::APP_STAGE_WIDTH(), std::max(c.w, c.h));
        EXPECT_EQ(AppConfig::APP_STAGE_HEIGHT(), std::min(c.w, c.h));
        EXPECT_EQ(AppConfig::APP_CHAT_TEXT_LINE_HEIGHT(), 27u);
        // The launcher clips itself to the canvas.
        auto canvas = main_->scrollRect();
        ASSERT_TRUE(canvas);
        EXPECT_EQ(canvas->width, std::max(c.w, c.h));
        EXPECT_EQ(canvas->height, std::min(c.w, c.h));
        EXPECT_TRUE(AppConfig::isApp());
        EXPECT_EQ(game::components::ToolTip::SHOW_DELAY(), 2);
        // The movie is the holder's first child, scaled by the loading scale and centred across
        // the long side: on 1136 x 640 its x is 568.
        auto movie = main_->initMc()->getChildAt(0);
        EXPECT_EQ(movie->scaleX(), AppConfig::APP_LOADING_SCALE());
        EXPECT_EQ(movie->x(), std::max(c.w, c.h) / 2);
    }
}

// Bridges start at once, apart from the "mm" one, which starts after 100 ms. A channel without a
// registered bridge, an empty file and an unknown name go on to the enter movie without an alert.
TEST_F(AppMainTest, EachChannelStartsItsBridgeOrContinuesAtOnce) {
    struct Case {
        const char* channelFile;
        BridgeKind fake;        // the fake registered (None: none)
        double initAt;          // when initSDK is called (-1: never)
    } cases[] = {
        {"91new", BridgeKind::P91, 0},
        {"360sj", BridgeKind::P360, 0},
        {"  mm\n", BridgeKind::MM, 100},
        {"mobage", BridgeKind::Mobage, 0},
        {"appleTw", BridgeKind::ZanverIOS, 0},
        {"GP_en", BridgeKind::Zanver, 0},
        {"GP_online_tw", BridgeKind::Zanver, 0},
        {"91new", BridgeKind::None, -1},  // no bridge registered on this platform
        {"", BridgeKind::None, -1},
        {"someOtherChannel", BridgeKind::None, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("channel file \"") + c.channelFile + "\"");
        // The reset also forgets the fakes of earlier rows; the second "91new" row depends on that
        // to find no bridge. The call times belong to the fixture and are cleared by hand.
        restart();
        initCalls.clear();
        channelFile(c.channelFile);
        if (c.fake != BridgeKind::None) fakeBridge(c.fake);
        const double t0 = now();
        start();
        // Runs the work that is due without moving the clock, so a call made here is recorded at
        // exactly t0.
        advance(0);
        // Pins the delayed start to the millisecond: at 99 ms nothing has been called, one more
        // makes the call.
        if (c.initAt > 0) {
            advance(c.initAt - 1);
            EXPECT_EQ(main_->state(), State::WaitingSdk);
            EXPECT_TRUE(initCalls.empty());
            advance(1);
        }
        if (c.initAt < 0) {
            EXPECT_TRUE(initCalls.empty());
        } else {
            ASSERT_EQ(initCalls.size(), 1u);
            EXPECT_EQ(initCalls[0] - t0, c.initAt);
        }
        // The fake answers inside the call, so the wait is over as soon as initSDK has run.
        EXPECT_NE(main_->state(), State::WaitingSdk);
        advance(1);
        EXPECT_EQ(main_->state(), State::EnterMovie);
        EXPECT_FALSE(main_->alert() && main_->alert()->showing());
    }
}

// The time-out is tested on both sides: no alert one millisecond before it, the alert on it.
TEST_F(AppMainTest, ASilentBridgeEndsInTheAlertAndRetryStartsItAgain) {
    channelFile("mobage");
    fakeBridge(BridgeKind::Mobage, true);
    start();
    advance(AppMain::SDK_TIMEOUT_MS - 1);
    EXPECT_EQ(main_->state(), State::WaitingSdk);
    EXPECT_FALSE(main_->alert());
    advance(1);
    ASSERT_TRUE(main_->alert());
    EXPECT_TRUE(main_->alert()->showing());
    EXPECT_NE(main_->alert()->message().toUtf8().find("did not get ready within 30 seconds"), std::string::npos);
    EXPECT_EQ(initCalls.size(), 1u);

    fakeBridge(BridgeKind::Mobage);  // the SDK answers this time
    rt::Stage::getInstance()->input().clickOn(u"launcherAlert.button1");
    // Counted without advancing the clock, so the retry calls the bridge within the click itself.
    EXPECT_EQ(initCalls.size(), 2u);
    EXPECT_FALSE(main_->alert()->showing());
    advance(1);
    EXPECT_EQ(main_->state(), State::EnterMovie);
}

// Tries all 81 pairs of nine states and nine steps. Nine pairs are in the table, and the other 72
// must change nothing.
TEST_F(AppMainTest, OnlyTheStepThatEndsTheCurrentStateMovesTheLauncher) {
    const State states[] = {State::ReadingChannel, State::WaitingSdk,   State::LoadingInit,
                            State::EnterMovie,     State::ServerSelection, State::VersionCheck,
                            State::FileCheck,      State::BootLoader,   State::Game};
    const Step steps[] = {Step::ChannelComplete, Step::SdkInitComplete, Step::InitLoadComplete,
                          Step::PlayComplete,    Step::SumitClick,      Step::LoginComplete,
                          Step::UpdateComplete,  Step::CheckComplete,   Step::AddedToStage};
    // The launcher's table: (state, step) -> next; every other pair is ignored.
    struct Edge {
        State from;
        Step step;
        State to;
    } table[] = {
        {State::ReadingChannel, Step::ChannelComplete, State::WaitingSdk},
        {State::WaitingSdk, Step::SdkInitComplete, State::LoadingInit},
        {State::LoadingInit, Step::InitLoadComplete, State::EnterMovie},
        {State::EnterMovie, Step::PlayComplete, State::ServerSelection},
        {State::ServerSelection, Step::SumitClick, State::ServerSelection},
        {State::ServerSelection, Step::LoginComplete, State::VersionCheck},
        {State::VersionCheck, Step::UpdateComplete, State::FileCheck},
        {State::FileCheck, Step::CheckComplete, State::BootLoader},
        {State::BootLoader, Step::AddedToStage, State::Game},
    };
    // Each pair gets a new client, since the step before may have moved the launcher on or started
    // work.
    for (const State s : states)
        for (const Step step : steps) {
            SCOPED_TRACE(std::string(AppMain::stateName(s)) + " + " + AppMain::stepName(step));
            restart();
            reach(s);
            // States after the login already hold one "logined" line from reach(), so the count is
            // compared and not expected to be zero. Before the overlay exists there is nothing to
            // count.
            const std::size_t logined = main_->debugField() ? linesWith("logined") : 0;
            // reach() has recorded the changes of its own road.
            changes.clear();
            main_->onLauncherEvent(step);
            const Edge* edge = nullptr;
            for (const Edge& e : table)
                if (e.from == s && e.step == step) edge = &e;
            if (!edge) {
                EXPECT_EQ(main_->state(), s);
                EXPECT_TRUE(changes.empty());
                if (main_->debugField()) { EXPECT_EQ(linesWith("logined"), logined); }
            } else if (edge->to == s) {
                // The submit step is accepted in ServerSelection but leads back to it, so no
                // change may be reported.
                EXPECT_TRUE(changes.empty());
                EXPECT_EQ(main_->state(), s);
            } else {
                ASSERT_FALSE(changes.empty());
                // The first change is compared, not the last: one step can carry the launcher
                // through several states, as when UpdateComplete enters FileCheck and a channel
                // without that check runs straight on.
                EXPECT_EQ(changes.front(), edge->to);
            }
        }
}

// Follows the panel through the launcher's hands: put on it at the selection, listened to until
// the login completes, and taken off on the way to the boot loader. The click clip stays and ends
// above everything else.
TEST_F(AppMainTest, TheServerSelectionFromTheEnterMoviesEndToTheBootLoader) {
    // A one-server list, as the enter movie leaves it.
    game::common::AppConfig::regionalList() = rt::make<game::utils::HashMap>();
    game::common::AppConfig::recommendList() = rt::make<game::utils::HashMap>();
    reach(State::ServerSelection);
    auto panel = main_->selectPanel();
    ASSERT_TRUE(panel);
    // The cast brings both sides to the same base pointer type, so that the comparison is about
    // one object.
    EXPECT_EQ(panel->parent().get(), static_cast<rt::DisplayObjectContainer*>(main_.get()));
    EXPECT_EQ(rt::Stage::getInstance()->input().find(u"appMain.appSelectSevicePanel"), rt::Ref<rt::DisplayObject>(panel));
    auto clip = game::app::ClickManager::getInstance()->clickMc();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->parent().get(), static_cast<rt::DisplayObjectContainer*>(main_.get()));
    // Every submit is a login attempt; the state stays.
    int submits = 0;
    main_->sumitClicked = [&] { ++submits; };
    // Two submits count as two attempts, because a player may try again after a failed login.
    panel->dispatchEvent(rt::make<rt::Event>(game::app::AppSelectSevicePanel::SUMIT_CLICK));
    panel->dispatchEvent(rt::make<rt::Event>(game::app::AppSelectSevicePanel::SUMIT_CLICK));
    EXPECT_EQ(submits, 2);
    EXPECT_EQ(main_->state(), State::ServerSelection);
    main_->onLauncherEvent(Step::LoginComplete);
    EXPECT_FALSE(panel->loginSp()->visible());
    panel->dispatchEvent(rt::make<rt::Event>(game::app::AppSelectSevicePanel::SUMIT_CLICK));
    EXPECT_EQ(submits, 2);  // no longer listened to
    // reach() has left the channel at "91new", which has no file check. UpdateComplete therefore
    // runs on to the game by itself, and the later steps are ignored there.
    main_->onLauncherEvent(Step::UpdateComplete);
    main_->onLauncherEvent(Step::CheckComplete);
    EXPECT_FALSE(panel->parent());
    main_->onLauncherEvent(Step::AddedToStage);
    // Checked on the last child, the one drawn on top, so the boot loader must not cover the click
    // clip.
    EXPECT_EQ(main_->getChildAt(main_->numChildren() - 1), rt::Ref<rt::DisplayObject>(clip));
}

// Three endings of the file check: the step arrives while a retry is pending, the launcher is
// destroyed at that point, or the download succeeds. The first two must leave neither a timer, a
// progress bar nor a further request behind.
TEST_F(AppMainTest, TheFileCheckStepStoresItsFilesInTheStorageFolderAndItsDownloadGoesWithTheLauncher) {
    // The check's list names a file on a content server that fails it: the download waits for
    // its retry, the launcher rests in the file check.
    testsupport::writeFileBytes(appRoot() / "Version.xml", R"(<v><item url="assets/img/story/1b.jpg" size="3" rev="1"/></v>)");
    // Three bytes, as the size in the list says.
    testsupport::writeFileBytes(tempRoot() / "cdn/assets/img/story/1b.jpg", "abc");
    testsupport::ContentServer cdn(tempRoot() / "cdn");
    for (const char* how : {"check complete", "destroyed", "served"}) {
        SCOPED_TRACE(how);
        restart();
        // One content server serves all three runs, so failures left over from the run before are
        // cleared first.
        cdn.clearFailures();
        if (std::string(how) != "served") cdn.failNext("assets/img/story/1b.jpg", 3);
        // The road to VersionCheck is walked as "91new". The channel is changed to "test"
        // afterwards, because "91new" would skip the file check, and both it and the server
        // address must be set before UpdateComplete.
        reach(State::VersionCheck);
        AppConfig::cdn() = rt::String::fromUtf8(cdn.baseUrl());
        CommonNew::FUID() = u"test";
        main_->onLauncherEvent(Step::UpdateComplete);
        EXPECT_EQ(AppConfig::localDir().toUtf8(), (storageRoot() / "files").string() + "/");
        const auto& loader = game::app::AppLoaderPanelManager::getInstance();
        if (std::string(how) == "served") {
            // The hand-over: the boot loader "Main" on the launcher, started at once.
            ASSERT_TRUE(runUntil([&] { return main_->state() == State::Game; }));
            ASSERT_TRUE(main_->bootLoader());
            EXPECT_EQ(main_->bootLoader()->name(), u"Main");
            EXPECT_EQ(main_->bootLoader()->parent().get(), static_cast<rt::DisplayObjectContainer*>(main_.get()));
            // Up from the 20 frames per second that the launcher itself runs at.
            EXPECT_EQ(rt::Stage::getInstance()->frameRate(), 30);
            EXPECT_FALSE(main_->selectPanel() && main_->selectPanel()->parent());
            // Files are stored flat, with the slashes of the path encoded into the name:
            // assets/img becomes assets%2Fimg.
            EXPECT_EQ(testsupport::readFileBytes(storageRoot() / "files" / "assets%2Fimg%2Fstory%2F1b.jpg"), "abc");
            EXPECT_TRUE(fs::exists(storageRoot() / "files" / "Version.xml"));
            continue;
        }
        // The requests go over real sockets, so the test waits for the pending retry and does not
        // count on the clock alone.
        ASSERT_TRUE(runUntil([&] { return loader->retryPending(); }));
        EXPECT_EQ(main_->state(), State::FileCheck);
        ASSERT_TRUE(loader->appdownBar());
        // Kept so that its parent can still be checked after the loader has put the bar away.
        auto bar = loader->appdownBar();
        const int hits = cdn.hits("assets/img/story/1b.jpg");
        if (std::string(how) == "check complete") {
            main_->onLauncherEvent(Step::CheckComplete);
            EXPECT_EQ(main_->state(), State::Game);
        } else {
            main_->stateChanged = nullptr;
            main_->parent()->removeChild(main_);
            main_ = nullptr;
        }
        EXPECT_FALSE(loader->retryPending());
        EXPECT_FALSE(bar->parent());
        // Two retry periods pass on the clock, then the loop runs a little longer for a request
        // already under way. The hit count must stay where it was.
        advance(game::app::AppLoaderPanelManager::RETRY_MS * 2);
        runUntil([] { return false; }, 50);
        EXPECT_EQ(cdn.hits("assets/img/story/1b.jpg"), hits);
    }
}

// The log-out mark makes the next login address ask for a forced switch, so a completed login has
// to clear it.
TEST_F(AppMainTest, ALoginCompletionPostsItsLineAndClearsTheLogOutMark) {
    reach(State::ServerSelection);
    AppConfig::setForcedSwitch(true);
    main_->onLauncherEvent(Step::LoginComplete);
    EXPECT_EQ(linesWith("logined"), 1u);
    EXPECT_FALSE(AppConfig::getForcedSwitch());
    main_->onLauncherEvent(Step::UpdateComplete);
    main_->onLauncherEvent(Step::LoginComplete);  // late, from the Facebook bridge
    EXPECT_EQ(main_->state(), State::Game);  // this channel has no file check: the boot loader runs
    // A completion that comes too late is ignored as a whole: it posts no second line.
    EXPECT_EQ(linesWith("logined"), 1u);
}

// The tap has to be below 100 in both directions: 99, 99 shows the overlay, while 100 in either
// one does not.
TEST_F(AppMainTest, TheDebugOverlayCollectsAndShowsOnACornerTap) {
    struct Case {
        double x, y;
        bool shows;
    } taps[] = {{99, 99, true}, {100, 50, false}, {50, 100, false}};
    for (const Case& c : taps) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        // The same client goes on, so the old launcher must leave the stage first, or its overlay
        // would take the tap as well.
        if (main_) {
            main_->parent()->removeChild(main_);
            main_ = nullptr;
        }
        started();
        auto field = main_->debugField();
        ASSERT_TRUE(field);
        // The overlay hangs on the stage, not on the launcher, which is how it can stay above
        // other children of the stage.
        EXPECT_EQ(field->parent().get(), rt::Stage::getInstance().get());
        EXPECT_FALSE(field->visible());
        rt::Stage::getInstance()->input().click(c.x, c.y);
        EXPECT_EQ(field->visible(), c.shows);
    }
    // Summary: channel, version, client version text, flag, os, memory, frequency, device id.
    const std::string summary = main_->debugLines().front().toUtf8();
    // The eight parts are separated by bars. Memory and frequency are empty here, hence the three
    // bars in a row before the device id.
    EXPECT_EQ(summary, "test|1.0.0|14.07.07.121|16:00|false|" + AppConfig::os().toUtf8() + "|||dev-1");
    EXPECT_EQ(AppConfig::APP_INSIDE_VERSION_NUMBER(), u"1.0.0");
    EXPECT_EQ(AppConfig::requestedDisplayResolution(), u"high");
    EXPECT_EQ(AppConfig::DEVICE_ID(), u"dev-1");

    // A later child of the stage stays below the overlay once a line arrives; any value is
    // appended as its text form.
    auto stage = rt::Stage::getInstance();
    stage->addChild(rt::make<rt::Sprite>());
    post(u"AppDebug", rt::Value(42));
    EXPECT_EQ(stage->getChildAt(stage->numChildren() - 1).get(), main_->debugField().get());
    EXPECT_EQ(main_->debugLines().back(), u"42");
    EXPECT_NE(main_->debugField()->text().toUtf8().find("42"), std::string::npos);

    // At most 1000 lines: line 1001 drops line 1.
    for (int i = 1; i <= 1001; ++i) post(u"AppDebug", rt::Value(rt::String::fromUtf8("line " + std::to_string(i))));
    ASSERT_EQ(main_->debugLines().size(), AppMain::DEBUG_LINES);
    EXPECT_EQ(main_->debugLines().front(), u"line 2");
    EXPECT_EQ(main_->debugLines().back(), u"line 1001");
    EXPECT_EQ(main_->debugField()->text().toUtf8().find("line 1\r"), std::string::npos);

    // After "RemoveDebug" the overlay is gone and nothing is collected.
    post(u"RemoveDebug");
    EXPECT_FALSE(main_->debugField()->parent());
    post(u"AppDebug", rt::Value(u"late"));
    EXPECT_EQ(main_->debugLines().back(), u"line 1001");
    EXPECT_FALSE(stage->hasEventListener(rt::MouseEvent::CLICK));
}

// Without its extension the device id stays empty, and the launcher goes on: the error is posted
// first, and the summary then ends in its last bar.
TEST_F(AppMainTest, ADeviceIdFailurePostsItsLineBeforeTheSummary) {
    rt::ExtensionContext::unregisterStandIn(::app::AirDeviceId::EXTENSION_ID);
    started();
    const auto& lines = main_->debugLines();
    ASSERT_GE(lines.size(), 2u);
    // Tests for a prefix, so the rest of the error text may vary.
    EXPECT_EQ(lines[0].toUtf8().rfind("getDeviceId error:", 0), 0u) << lines[0].toUtf8();
    const std::string summary = lines[1].toUtf8();
    EXPECT_EQ(summary.substr(0, 5), "test|");
    EXPECT_EQ(summary.back(), '|');
    EXPECT_EQ(AppConfig::DEVICE_ID(), u"");
}

// The loading movie is raised on both calls, shown or hidden, so that it covers panels added since
// when it becomes visible.
TEST_F(AppMainTest, ShowOrHideMovesTheLoadingMovieToTheTop) {
    const auto& domain = rt::ApplicationDomain::currentDomain();
    EXPECT_FALSE(domain->hasDefinition(u"MCLoading")) << "defined only once its library has loaded";
    EXPECT_FALSE(domain->hasDefinition(u"com.wyb.EnterMovie"));
    started();
    EXPECT_TRUE(domain->hasDefinition(u"MCLoading"));
    EXPECT_TRUE(domain->hasDefinition(u"com.wyb.EnterMovie"));
    EXPECT_EQ(AppMain::appStage().get(), rt::Stage::getInstance().get());
    EXPECT_EQ(rt::Stage::getInstance()->align(), u"TL");
    EXPECT_EQ(rt::Stage::getInstance()->scaleMode(), u"noScale");
    EXPECT_EQ(rt::Stage::getInstance()->frameRate(), 20);
    auto holder = main_->initMc();
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->name(), u"initMc");
    EXPECT_FALSE(holder->visible());
    main_->addChild(rt::make<rt::Sprite>());  // a server panel, say
    AppConfig::showInit(false);
    EXPECT_EQ(main_->getChildAt(main_->numChildren() - 1).get(), holder.get());
    EXPECT_FALSE(holder->visible());
    main_->addChild(rt::make<rt::Sprite>());
    AppConfig::showInit(true);
    EXPECT_EQ(main_->getChildAt(main_->numChildren() - 1).get(), holder.get());
    EXPECT_TRUE(holder->visible());
}

// The launcher stays in ReadingChannel while the file is missing, so each retry reads it anew and
// no restart is needed.
TEST_F(AppMainTest, AMissingChannelFileAlertsAndRetryReadsItAgain) {
    fs::remove(appRoot() / "asfuid");
    start();
    advance(1);
    EXPECT_EQ(main_->state(), State::ReadingChannel);
    ASSERT_TRUE(main_->alert() && main_->alert()->showing());
    EXPECT_NE(main_->alert()->message().toUtf8().find("\"asfuid\""), std::string::npos);
    auto& in = rt::Stage::getInstance()->input();
    in.clickOn(u"launcherAlert.button1");  // still missing: the same alert again
    advance(1);
    EXPECT_TRUE(main_->alert()->showing());
    // Two shows tell a second alert, raised by the retry, from the first one just staying up.
    EXPECT_EQ(main_->alert()->shows(), 2);

    channelFile("test");  // the file appears between tries
    in.clickOn(u"launcherAlert.button1");
    advance(1);
    EXPECT_FALSE(main_->alert()->showing());
    EXPECT_EQ(main_->state(), State::EnterMovie);
    EXPECT_EQ(CommonNew::FUID(), u"test");
    EXPECT_FALSE(rt::NativeApplication::getInstance()->exitRequested());
}

// Quitting ends the application with code 1 and keeps the alert's text as the reason for the
// failure.
TEST_F(AppMainTest, QuitEndsTheApplicationWithTheAlertText) {
    fs::remove(appRoot() / "InitLoading.swf");
    start();
    advance(1);
    EXPECT_EQ(main_->state(), State::LoadingInit);
    ASSERT_TRUE(main_->alert() && main_->alert()->showing());
    // Copied before the click, since closing the alert may change its text.
    const rt::String text = main_->alert()->message();
    EXPECT_NE(text.toUtf8().find("InitLoading.swf"), std::string::npos);
    rt::Stage::getInstance()->input().clickOn(u"launcherAlert.button2");
    const auto& app = rt::NativeApplication::getInstance();
    EXPECT_TRUE(app->exitRequested());
    EXPECT_EQ(app->exitCode(), 1);
    EXPECT_EQ(main_->failure(), text);
}

// Removes the launcher at three moments: running normally, waiting for a bridge, and with its
// alert up. A timer or listener left behind would then reach into a destroyed object.
TEST_F(AppMainTest, TheLauncherLeavesNoListenerBehind) {
    auto stage = rt::Stage::getInstance();
    {
        // Off the stage, its stage listeners go.
        started();
        EXPECT_TRUE(stage->hasEventListener(rt::Event::RESIZE));
        EXPECT_TRUE(stage->hasEventListener(rt::MouseEvent::CLICK));
        stage->removeChild(main_);
        EXPECT_FALSE(stage->hasEventListener(rt::Event::RESIZE));
        EXPECT_FALSE(stage->hasEventListener(rt::MouseEvent::CLICK));
        main_ = nullptr;
        EXPECT_FALSE(stage->getChildByName(AppLauncherAlert::NAME));
    }
    {
        // Destroyed while waiting for a silent bridge (its time-out and the "mm" start pending)
        // and listening on "AppMain".
        channelFile("mm");
        fakeBridge(BridgeKind::MM, true);
        start();
        // One millisecond is less than the 100 the "mm" bridge waits, so its start and the
        // time-out are both still pending when the launcher goes.
        advance(1);
        main_->stateChanged = nullptr;
        stage->removeChild(main_);
        main_ = nullptr;
        // Passes both pending times. The calls after it then touch in turn what the launcher
        // listened to: the events, the loading movie, the stage size and the clicks.
        advance(AppMain::SDK_TIMEOUT_MS + 100);
        post(u"SDK_INIT_COMPLETE");
        post(u"AppDebug", rt::Value(u"after"));
        AppConfig::showInit(true);
        stage->setStageSize(800, 600);
        stage->input().click(10, 10);
        EXPECT_FALSE(stage->getChildByName(AppLauncherAlert::NAME));
    }
    {
        // Destroyed with its alert up.
        fs::remove(appRoot() / "asfuid");
        start();
        advance(1);
        ASSERT_TRUE(stage->getChildByName(AppLauncherAlert::NAME));
        stage->removeChild(main_);
        main_ = nullptr;
        // The alert hangs on the stage, so it does not vanish with the launcher's children; the
        // launcher has to take it down itself.
        EXPECT_FALSE(stage->getChildByName(AppLauncherAlert::NAME));
        advance(10);
    }
    EXPECT_TRUE(loopErrors().empty());
}

// Reaching the enter movie is enough for the launcher to follow the application in and out of the
// background, and the flag on the shared sound player shows both directions.
TEST_F(AppMainTest, FromTheServicesStepTheBackgroundTurnsTheSoundDownAndBackOn) {
    started();
    const auto& player = game::common::SoundManagerExtends::instance();
    rt::NativeApplication::getInstance()->deactivate();
    EXPECT_TRUE(player->isExitStage);
    rt::NativeApplication::getInstance()->activate();
    EXPECT_FALSE(player->isExitStage);
}

}  // namespace

