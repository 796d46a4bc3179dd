// The first entry into the world with the stand-in UI manager: the steps it takes, the chat
// connection with and without debug mode, and the assistant that opens 8000 ms later unless
// the stage is clicked first or the moment is wrong.
#include "game/utils/FirstJoinManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../model/FakeShipSource.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Config.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/monitor/MonitorManager.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ChatControl.h"
#include "game/net/GameSocket.h"
#include "game/utils/GameTargetManager.h"
#include "game/utils/HashMap.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/ServerTimeManager.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/monitor/MonitorSocketVO.h"
#include "game/vo/monitor/MonitorVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/ExternalInterface.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "support/GameServerFixture.h"
#include "support/SeenViews.h"
#include "support/SingletonChecks.h"
#include "support/TcpTestServer.h"
#include "support/UiFixture.h"
#include "support/PageRecorder.h"

namespace {

using game::utils::FirstJoinManager;

// Checked while compiling, so a FirstJoinManager that stops meeting ClosedSingleton breaks the
// build instead of failing a test.
static_assert(ClosedSingleton<FirstJoinManager>);

// A game-target table of one target.
class TargetSource : public modeltest::FakeShipSource {
public:
    // Answers one table name itself and leaves every other name to FakeShipSource. The rows are
    // parsed anew on each call, and remove has no effect on this table.
    rt::Value getJson(const rt::String& name, bool remove) override {
        if (name == u"TargetsStaticData")
            return rt::JSON::parse(std::string_view(R"([{"id":1,"task_id":0,"role_level":99,"title":"Sail on"}])"));
        return FakeShipSource::getJson(name, remove);
    }
};

// Tests that loop over cases reset the singletons and call SetUp() again on the same fixture
// object, so its members live through all the cases of one test while the singletons do not.
class FirstJoinManagerTest : public testsupport::GameServerFixture {
protected:
    // Runs once from gtest and again for each looped case. The settings below make the assistant's
    // conditions hold (main city, feature shown), so a test needs to change only the one it is
    // about.
    void SetUp() override {
        GameServerFixture::SetUp();
        language["200873"] = "connecting to the chat";
        ui = testsupport::TestUI::install();
        // Without this, a title recorded by an earlier pass would still be in the list and the
        // exact comparison with one "Sail on" would fail.
        targets.clear();
        game::common::CommonNew::res() = rt::make<TargetSource>();
        auto config = game::common::Config::getInstance();
        // The chat goes to the local test server, on the port that server reports.
        config->chatServerAddr = u"127.0.0.1";
        config->chatServerPort = static_cast<std::uint32_t>(chatServer.port());
        config->chatServerKey = u"k";
        main()->nowScene(static_cast<std::int32_t>(game::common::SceneName::MAIN_CITY));
        showAssistantFeature(true);
        // The listener must be in place before enter(), because the target's title is sent during
        // the entry. It captures this fixture and takes each event of this type to be an MvcEvent,
        // without a check.
        game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN)
            ->addEventListener(game::utils::GameTargetManager::GAME_TARGET_UPDATE, [this](rt::Event& e) {
                targets.push_back(rt::toString(static_cast<game::mvc::control::MvcEvent&>(e).data).toUtf8());
            });
    }
    static const rt::Ref<game::vo::main::MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }
    // Replaces the whole list of shown features: 57 alone for true, an empty array and not null
    // for false.
    static void showAssistantFeature(bool shown) {
        auto shows = rt::make<rt::Array>();
        if (shown) shows->push(rt::Value(57));
        game::model::FeatureModelLocator::getInstance()->shows = shows;
    }
    // The role is set before firstJoinDo(), since its level decides whether the assistant is
    // timed: 10 gets none, 11 does.
    static void enter(std::uint32_t level) {
        auto role = rt::make<game::vo::main::RoleVO>();
        role->level = level;
        main()->role(role);
        FirstJoinManager::getInstance()->firstJoinDo();
    }
    // True for a click listener from anyone on the stage, so the tests rely on the manager's being
    // the only one.
    static bool stageListens() { return rt::Stage::getInstance()->hasEventListener(rt::MouseEvent::CLICK); }
    static void clickTheStage() { rt::Stage::getInstance()->input().click(3, 3); }
    static const rt::Ref<game::net::ChatControl>& chat() { return game::net::ChatControl::getInstance(); }
    // The "connecting" records of the request monitor.
    static std::vector<rt::Ref<game::vo::monitor::MonitorSocketVO>> connectingRecords() {
        std::vector<rt::Ref<game::vo::monitor::MonitorSocketVO>> out;
        auto list = game::module::monitor::MonitorManager::getInstance()->monitorVO()->socketErrorHashMap();
        // A null list ends the loop at once and gives an empty result; entries of another class or
        // type are skipped.
        for (int i = 0; list && i < list->length(); ++i)
            if (auto r = list->getValueByIndex(i).as<game::vo::monitor::MonitorSocketVO>(); r && r->type == u"connecting")
                out.push_back(r);
        return out;
    }

    // One server serves all the cases of a test, so its connection count is compared with a
    // starting value, not with zero.
    testsupport::TcpTestServer chatServer;
    rt::Ref<testsupport::TestUI> ui;
    std::vector<std::string> targets;
};

TEST_F(FirstJoinManagerTest, TheStepsOfTheFirstEntry) {
    struct Case {
        bool movie;
        bool featureLayerShown;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.movie ? "opening movie showing" : "no movie");
        // gtest has already run SetUp() once, so even the first case discards that state. The
        // reset must come before SetUp(), or it would throw away what SetUp() installs.
        rt::Singletons::reset();
        SetUp();
        testsupport::installPageRecorder();
        // Set before enter(), which decides about the feature layer: it stays hidden while the
        // movie shows.
        ui->showMovie = c.movie;
        enter(5);
        EXPECT_EQ(ui->uiFeatureLayer()->visible(), c.featureLayerShown);
        EXPECT_EQ(testsupport::pageCalls().size(), 1u);
        EXPECT_EQ(testsupport::pageCalls().at(0).functionName, u"show_grade");
        EXPECT_TRUE(game::utils::MyTimerManager::getInstance()->hasEventListenerByKey(
            game::utils::ServerTimeManager::ROTATION_KEY));
        EXPECT_EQ(targets, std::vector<std::string>{"Sail on"});
        EXPECT_TRUE(game::common::Common::isInGame());
        EXPECT_TRUE(game::module::guide::GuideManager::getInstance()->checkPending()) << "the guide checks its step";
        EXPECT_TRUE(stageListens()) << "whatever the level";
    }
}

// Level 10 is the upper edge of the levels without an assistant. Even after 16000 ms the listener
// is still there, as no timer runs out to remove it; only the click does.
TEST_F(FirstJoinManagerTest, ALevel10RoleGetsNoAssistantButTheStageListener) {
    enter(10);
    advance(FirstJoinManager::ASSISTENT_DELAY_MS * 2);
    EXPECT_TRUE(ui->calls("showAssistent").empty());
    EXPECT_TRUE(stageListens());
    clickTheStage();
    EXPECT_FALSE(stageListens()) << "the first click only removes the listener";
}

TEST_F(FirstJoinManagerTest, AboveLevel10TheAssistantOpensAfter8000msWhenTheMomentIsRight) {
    struct Case {
        const char* name;
        bool featureShown;
        bool loading;
        std::uint32_t scene;
        bool opens;
    };
    // Each row after the first breaks exactly one condition, so a failure points to the check
    // concerned.
    const Case cases[] = {
        {"all hold", true, false, game::common::SceneName::MAIN_CITY, true},
        {"feature not shown", false, false, game::common::SceneName::MAIN_CITY, false},
        {"loading", true, true, game::common::SceneName::MAIN_CITY, false},
        {"left the main city", true, false, game::common::SceneName::MAIN_HARBOR, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::Singletons::reset();
        SetUp();
        testsupport::installPageRecorder();
        enter(11);
        // Changed after the entry, which began with all conditions met: the manager has to look at
        // them when the time is up, not when it starts the timer.
        showAssistantFeature(c.featureShown);
        ui->loading = c.loading;
        main()->nowScene(static_cast<std::int32_t>(c.scene));
        // Stops at 7999 ms, where nothing may have happened yet; the next 1 ms reaches 8000.
        advance(FirstJoinManager::ASSISTENT_DELAY_MS - 1);
        EXPECT_TRUE(ui->calls("showAssistent").empty());
        EXPECT_TRUE(stageListens());
        advance(1);
        EXPECT_EQ(ui->calls("showAssistent"), c.opens ? std::vector<std::string>{"assistentTab|"} : std::vector<std::string>{});
        EXPECT_FALSE(stageListens()) << "the listener goes when the time is up";
    }
}

TEST_F(FirstJoinManagerTest, AClickFirstMeansTheAssistantNeverOpens) {
    enter(11);
    // The click comes at 7999 ms, the last moment before the opening; the second advance runs to
    // 15999 ms, well past it.
    advance(FirstJoinManager::ASSISTENT_DELAY_MS - 1);
    clickTheStage();
    EXPECT_FALSE(stageListens());
    advance(FirstJoinManager::ASSISTENT_DELAY_MS);
    EXPECT_TRUE(ui->calls("showAssistent").empty());
}

TEST_F(FirstJoinManagerTest, TheChatIsConnectedOnceWithTheLineOnlyInDebugMode) {
    struct Case {
        const char* name;
        bool connectedBefore;
        bool debug;
        bool line;
    };
    const Case cases[] = {
        {"debug, not connected", false, true, true},
        {"debug off", false, false, false},
        {"already connected", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::Singletons::reset();
        SetUp();
        testsupport::installPageRecorder();
        game::common::CommonNew::debug() = c.debug;
        const std::size_t connectionsBefore = chatServer.connectionCount();
        if (c.connectedBefore) {
            chat()->connChat();
            ASSERT_TRUE(runUntil([&] { return chat()->connected(); }));
        }
        // Holding a reference keeps the old socket alive, so a new one cannot get the same address
        // and pass the pointer comparison below.
        const rt::Ref<game::net::GameSocket> socketBefore = chat()->chat();
        enter(5);
        ASSERT_TRUE(chat()->chat()) << "connecting";
        if (c.connectedBefore) {
            EXPECT_EQ(chat()->chat().get(), socketBefore.get()) << "no second connection";
        }
        // The connection completes later than enter() returns, and the client and the server may
        // notice it at different moments, so both are waited for. The total is one more in each
        // case; when already connected, that one came from connChat() above.
        ASSERT_TRUE(runUntil([&] { return chat()->connected() && chatServer.connectionCount() > connectionsBefore; }));
        EXPECT_EQ(chatServer.connectionCount(), connectionsBefore + 1);

        const auto chatLines = testsupport::chatLines();
        // Fatal checks, because the first element of both lists is read below.
        ASSERT_EQ(chatLines.size(), c.line ? 1u : 0u);
        ASSERT_EQ(connectingRecords().size(), c.line ? 1u : 0u);
        if (!c.line) continue;
        EXPECT_EQ(rt::JSON::stringify(chatLines[0]).toUtf8(),
                  R"({"channel":0,"body":"connecting to the chat","name":null,"to":null,"mine":true,"sid":null})");
        const auto record = connectingRecords()[0];
        EXPECT_EQ(record->request, u"connecting to the chat");
        EXPECT_EQ(record->param, u"connecting to the chat");
        EXPECT_EQ(record->responeDateTime, game::utils::ServerTimeManager::getInstance()->serverTime());
    }
}

TEST_F(FirstJoinManagerTest, DestroyedWhileItsStageListenerIsRegisteredLeavesNothingBehind) {
    // Level 11 leaves both the click listener and the 8000 ms timer outstanding when the registry
    // is reset.
    enter(11);
    ASSERT_TRUE(stageListens());
    // The stage outlives the client's registry here; the manager goes with the registry.
    const rt::Ref<rt::Stage> stage = rt::Stage::getInstance();
    rt::Singletons::reset();
    EXPECT_FALSE(stage->hasEventListener(rt::MouseEvent::CLICK));
    stage->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));  // reaches no freed listener
}

}  // namespace
