// The uncharted requests against the scripted game server: the five requests with their channels,
// parameters and model changes, the step lock, the cell a step lands on, and the change stamp.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/common/UIManager.h"
#include "game/components/Button.h"
#include "game/controls/UnchartedController.h"
#include "game/display/GameTextField.h"
#include "game/events/uncharted/EnterUnchartedEvent.h"
#include "game/events/uncharted/GetGameUnchartedEvent.h"
#include "game/events/uncharted/GetUnchartedEnterEvent.h"
#include "game/events/uncharted/GetUnchartedExitEvent.h"
#include "game/events/uncharted/GetUnchartedMoveEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/worldActivity/chest/UnchartedActivityPanel.h"
#include "game/module/mainHarbor/MainHarborManager.h"
#include "game/module/uncharted/IUncharted.h"
#include "game/module/uncharted/UnchartedInfoPanel.h"
#include "game/module/information/ServerPanelConfig.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/net/Service.h"
#include "game/utils/HashMap.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/uncharted/UnchartedSimpleVO.h"
#include "game/vo/uncharted/UnchartedStepVO.h"
#include "game/vo/uncharted/UnchartedVO.h"
#include "rt/Array.h"
#include "rt/XML.h"
#include "support/GameServerFixture.h"
#include "support/Json.h"
#include "support/JsonResource.h"

namespace {

using game::common::Constants;
using game::model::MainModelLocator;
using game::module::uncharted::UnchartedInfoPanel;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using game::vo::uncharted::UnchartedStepVO;
using testsupport::GameReply;
namespace ev = game::events::uncharted;

// A 5 x 5 sea with a blocked cell at (0, 4), started on a spa at (2, 1) and now at (2, 2).
const char* kRun = R"({"uncharted_id":1,"row":2,"col":2,"offset_x":3,"offset_y":4,"bonus_max":{},"bonus_min":{},
  "steps":[{"row":0,"col":4,"event":{"event_name":"EVENT_BLOCK"}},
           {"row":2,"col":1,"event":{"event_name":"EVENT_SPA","event_detail":"warm","battle_id":""}},
           {"row":2,"col":2,"event":{"event_name":"EVENT_NONE"}}]})";

std::string step(int row, int col, const std::string& event) {
    return R"({"row":)" + std::to_string(row) + R"(,"col":)" + std::to_string(col) + R"(,"event":{"event_name":")" +
           event + R"(","event_detail":"d","battle_id":"b7"}})";
}

class FakeScene : public rt::Object, public game::module::uncharted::IUncharted {
    RT_CLASS(FakeScene, rt::Object)
public:
    int clears = 0;
    void ClearUncharted() override { ++clears; }
};

RT_DEFINE_CLASS(FakeScene, "tests.uncharted.FakeScene") { c.implements<game::module::uncharted::IUncharted>(); }

class UnchartedCommandsTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        auto res = testsupport::JsonResource::install();
        res->json[u"UnchartedStaticData"] = testsupport::json(
            R"({"uncharted":[{"id":1,"rows":5,"cols":5,"title":"Fog bank"}],"events":[]})");
        game::common::StaticData::getInstance()->initStaticData();
        settle();
        main = MainModelLocator::getInstance()->main;
        game::mvc::control::FrontController::install<game::controls::UnchartedController>();
        UnchartedInfoPanel::canMove() = true;
        // The activity's panel, opened by the entry record: the panel bases' styles and its layout node.
        language["201431"] = "Entries left:{0}";
        testsupport::installServerPanelConfig(language);
        game::common::Constants::UIC_GAME_UI() = rt::XML::parseUtf8(
            R"(<GameUI><unchartedActivity><text name="titleText"/><text name="timesText"/>
               <button name="okBtn"/></unchartedActivity></GameUI>)");
    }

    void exchange(const std::string& action, const GameReply& r, const rt::String& channel,
                  const rt::Ref<MvcEvent>& event) {
        replyTo(action, r);
        MvcEventDispatcher::dispatchEvent(channel, event);
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action;
    }
    void enter() {
        exchange("uncharted/enter", GameReply().raw("uncharted", kRun), Constants::MAIN, rt::make<ev::GetUnchartedEnterEvent>(1));
    }
    void move(int row, int col, const GameReply& r) {
        exchange("uncharted/move", r, Constants::MN_UNCHARTED, rt::make<ev::GetUnchartedMoveEvent>(row, col, true));
    }
    // Whether the step's event panel is up on the view-3 layer, where the player sees it.
    bool panelUp() const {
        const auto panel = UnchartedInfoPanel::existing();
        return panel && panel->parent() == ui->view3Layer;
    }
    std::size_t sent(const std::string& action) const {
        std::size_t n = 0;
        for (const auto& r : server.requests()) n += r.path == "/" + action;
        return n;
    }

public:
    rt::Ref<game::vo::main::MainVO> main;
    testsupport::TestUI& screens() { return *ui; }

protected:
    std::size_t handled = 0;
};

// Each request: its action, its channel, what it sends and what its reply changes.
TEST_F(UnchartedCommandsTest, EachRequestSendsItsParametersOnItsChannel) {
    auto scene = rt::make<FakeScene>();
    ui->manager->modules().uncharted = scene;
    struct Case {
        const char* name;
        rt::String channel;
        std::function<rt::Ref<MvcEvent>()> make;
        const char* action;
        GameReply reply;
        const char* parameters;
        std::function<void(UnchartedCommandsTest&)> check;
    };
    const std::vector<Case> cases = {
        {"enter by id", Constants::MAIN, [] { return rt::make<ev::GetUnchartedEnterEvent>(1); }, "uncharted/enter",
         GameReply().raw("uncharted", kRun), R"({"id":1})",
         [](UnchartedCommandsTest& t) {
             ASSERT_TRUE(t.main->uncharted);
             EXPECT_EQ(t.main->uncharted->row, 2u);
             EXPECT_EQ(t.main->uncharted->offset_y, 4u);
             EXPECT_TRUE(t.main->unchartedBonus());
             EXPECT_TRUE(t.main->unchartedBonusMin);
             EXPECT_EQ(t.screens().count("showUncharted"), 0) << "the scene is not changed";
         }},
        {"enter from the world activity", Constants::MAIN, [] { return rt::make<ev::EnterUnchartedEvent>(9); },
         "assistant/enter_uncharted", GameReply().raw("uncharted", kRun), "{}",
         [](UnchartedCommandsTest& t) {
             ASSERT_TRUE(t.main->uncharted);
             EXPECT_EQ(t.screens().count("showUncharted"), 1);
         }},
        {"the world activity's state", Constants::MAIN, [] { return rt::make<ev::GetGameUnchartedEvent>(9); },
         "assistant/get_game_uncharted", GameReply().raw("cd", R"({"uncharted_game":{"tokens":2,"token_total":3}})"), "{}",
         [](UnchartedCommandsTest&) {
             using game::module::gameUI::worldActivity::chest::UnchartedActivityPanel;
             const auto panel = UnchartedActivityPanel::existing();
             ASSERT_TRUE(panel && panel->timesText && panel->okBtn);
             EXPECT_TRUE(panel->isShow());
             EXPECT_NE(panel->timesText->htmlText().indexOf(u"2 / 3"), -1) << panel->timesText->htmlText().toUtf8();
             EXPECT_TRUE(panel->okBtn->enabled());
         }},
        {"a step", Constants::MN_UNCHARTED, [] { return rt::make<ev::GetUnchartedMoveEvent>(2, 3, true); }, "uncharted/move",
         GameReply().raw("step", step(2, 3, "EVENT_NONE")), R"({"row":2,"col":3,"auto_token":true})",
         [](UnchartedCommandsTest& t) {
             EXPECT_EQ(t.main->uncharted->col, 3u);
             EXPECT_TRUE(UnchartedInfoPanel::canMove());
         }},
        {"leaving", Constants::MN_UNCHARTED, [] { return rt::make<ev::GetUnchartedExitEvent>(); }, "uncharted/exit",
         GameReply().raw("report", R"({"summary":"s"})"), "{}",  // no parameter object: only the common keys
         [](UnchartedCommandsTest& t) {
             EXPECT_FALSE(MainModelLocator::getInstance()->discoverReportData.isNullish());
             EXPECT_EQ(t.screens().count("showMainCity"), 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main->uncharted = nullptr;
        if (std::string(c.action) == "uncharted/move") enter();
        ui->opened.clear();
        exchange(c.action, c.reply, c.channel, c.make());
        EXPECT_EQ(server.requests().back().path, std::string("/") + c.action);
        EXPECT_EQ(sentParameters(), c.parameters);
        c.check(*this);
    }
    EXPECT_EQ(scene->clears, 1) << "leaving gives the scene the mouse again";
}

// The world activity's entry record: a reply without "cd" or a failed one opens nothing; a "cd"
// without "uncharted_game" opens the panel with nothing left and the button disabled.
TEST_F(UnchartedCommandsTest, TheEntryRecordsReplyOpensThePanelOnlyWithItsCoolDownBlock) {
    using game::module::gameUI::worldActivity::chest::UnchartedActivityPanel;
    struct Case {
        const char* name;
        GameReply reply;
        bool opens;
        const char* count;
        bool ok;
    };
    const std::vector<Case> cases = {
        {"a failure", GameReply().raw("cd", R"({"uncharted_game":{"tokens":2,"token_total":3}})").error("ERROR_TEST", "x"),
         false, nullptr, false},
        {"no cool-down block", GameReply(), false, nullptr, false},
        {"a block without the record", GameReply().raw("cd", R"({"chest_game":{"tokens":2,"token_total":3}})"), true,
         "0 / 0", false},
        {"the record", GameReply().raw("cd", R"({"uncharted_game":{"tokens":1,"token_total":3}})"), true, "1 / 3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (const auto panel = UnchartedActivityPanel::existing(); panel && panel->isShow()) panel->closePanel();
        settle();
        exchange("assistant/get_game_uncharted", c.reply, Constants::MAIN, rt::make<ev::GetGameUnchartedEvent>());
        settle();
        const auto panel = UnchartedActivityPanel::existing();
        EXPECT_EQ(panel && panel->isShow(), c.opens);
        if (!c.opens) continue;
        ASSERT_TRUE(panel->timesText && panel->okBtn);
        EXPECT_NE(panel->timesText->htmlText().indexOf(rt::String::fromUtf8(c.count)), -1)
            << panel->timesText->htmlText().toUtf8();
        EXPECT_EQ(panel->okBtn->enabled(), c.ok);
    }
}

// The step lock: a second step waits for the first reply; a failed reply, a reply without a step
// or with a cell outside the grid reopens it; a new event keeps it closed for the panel.
TEST_F(UnchartedCommandsTest, TheStepLockHoldsUntilTheReply) {
    enter();
    replyTo("uncharted/move", GameReply().raw("step", step(2, 3, "EVENT_NONE")));
    MvcEventDispatcher::dispatchEvent(Constants::MN_UNCHARTED, rt::make<ev::GetUnchartedMoveEvent>(2, 3, true));
    MvcEventDispatcher::dispatchEvent(Constants::MN_UNCHARTED, rt::make<ev::GetUnchartedMoveEvent>(1, 2, true));
    EXPECT_FALSE(UnchartedInfoPanel::canMove());
    ASSERT_TRUE(waitForCalls("reply", ++handled));
    settle();
    EXPECT_EQ(sent("uncharted/move"), 1u) << "the second step was refused";
    EXPECT_TRUE(UnchartedInfoPanel::canMove());

    struct Case {
        const char* name;
        GameReply reply;
        bool open;
    };
    const std::vector<Case> cases = {
        {"a failed reply", GameReply().raw("step", step(2, 4, "EVENT_SPA")).error("ERROR_TEST", "TIP", "no"), true},
        {"no step", GameReply().raw("total", "{}"), true},
        {"a step that is not an object", GameReply().raw("step", "7"), true},
        {"a cell outside the grid", GameReply().raw("step", step(5, 0, "EVENT_SPA")), true},
        {"a step without its event", GameReply().raw("step", R"({"row":2,"col":4})"), true},
        {"a step whose event is no object", GameReply().raw("step", R"({"row":2,"col":4,"event":"EVENT_SPA"})"), true},
        {"a new event", GameReply().raw("step", step(2, 4, "EVENT_SPA")), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnchartedInfoPanel::canMove() = true;
        const std::uint32_t col = main->uncharted->col;
        move(2, 4, c.reply);
        EXPECT_EQ(UnchartedInfoPanel::canMove(), c.open);
        if (c.open) {
            EXPECT_EQ(main->uncharted->col, col) << "the run did not move";
        }
    }
}

// A step the request layer refuses (the main state locked) ends as a failed one: the gate opens
// again on the next turn and the run stays where it was; the next step goes out.
TEST_F(UnchartedCommandsTest, AStepRefusedByTheRequestLockOpensTheGateAgain) {
    enter();
    const std::uint32_t col = main->uncharted->col;
    setLocked(true);
    MvcEventDispatcher::dispatchEvent(Constants::MN_UNCHARTED, rt::make<ev::GetUnchartedMoveEvent>(2, 3, true));
    EXPECT_FALSE(UnchartedInfoPanel::canMove()) << "closed while the step is asked";
    advance(0);
    EXPECT_TRUE(UnchartedInfoPanel::canMove());
    setLocked(false);
    EXPECT_EQ(sent("uncharted/move"), 0u);
    EXPECT_EQ(main->uncharted->col, col);
    move(2, 3, GameReply().raw("step", step(2, 3, "EVENT_NONE")));
    EXPECT_EQ(sent("uncharted/move"), 1u);
    EXPECT_EQ(main->uncharted->col, 3u);
    EXPECT_TRUE(UnchartedInfoPanel::canMove());
}

// A step that gets no reply to read (the network fails, the server answers an HTTP error or text
// that is no JSON) runs no result, yet the gate opens again: the run stays where it was and the
// player's next step goes out.
TEST_F(UnchartedCommandsTest, AStepWithoutAReplyOpensTheGateAgain) {
    struct Case {
        const char* name;
        testsupport::HttpReply reply;
    };
    std::vector<Case> cases;
    cases.push_back({"an HTTP error", testsupport::HttpReply::error(500, "down")});
    cases.push_back({"a connection closed before the reply", testsupport::HttpReply::closeBeforeHeaders()});
    cases.push_back({"a reply that is no JSON", testsupport::HttpReply::text("<html>busy</html>")});
    enter();
    const auto service = game::net::Service::getInstance(u"uncharted3");
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint32_t col = main->uncharted->col, to = col == 2 ? 3 : 2;
        replyTo("uncharted/move", std::move(c.reply));
        MvcEventDispatcher::dispatchEvent(Constants::MN_UNCHARTED, rt::make<ev::GetUnchartedMoveEvent>(2, to, true));
        ASSERT_TRUE(service->pending());
        ASSERT_TRUE(runUntil([&] { return !service->pending(); }));
        EXPECT_TRUE(UnchartedInfoPanel::canMove());
        EXPECT_EQ(main->uncharted->col, col) << "the run did not move";
        const std::size_t before = sent("uncharted/move");
        move(2, static_cast<int>(to), GameReply().raw("step", step(2, static_cast<int>(to), "EVENT_NONE")));
        EXPECT_EQ(sent("uncharted/move"), before + 1) << "the next step went out";
        EXPECT_EQ(main->uncharted->col, to);
    }
}

// Where a step lands decides about its event: a new cell with an event opens the panel and holds
// the rewards; a new cell without one and a cell visited before do not, and the visited cell keeps
// its event. The grid marks the last and first steps and keeps the raw steps.
TEST_F(UnchartedCommandsTest, TheCellAStepLandsOnDecidesItsEvent) {
    struct Case {
        const char* name;
        int row, col;
        const char* event;
        bool panel;
        const char* keeps;  // the cell's event afterwards
    };
    const std::vector<Case> cases = {
        {"a new cell with a bonus", 2, 3, "EVENT_BONUS", true, "EVENT_BONUS"},
        {"a new cell with no event", 1, 2, "EVENT_NONE", false, "EVENT_NONE"},
        {"a new cell with an empty event", 3, 2, "", false, ""},
        {"the visited spa", 2, 1, "EVENT_BATTLE", false, "EVENT_SPA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter();
        const auto run = main->uncharted;
        ASSERT_TRUE(run && run->steps);
        ASSERT_EQ(run->steps->length(), 25);
        ASSERT_TRUE(run->stepAt(2, 1)->isFirstStep);
        ASSERT_TRUE(run->stepAt(2, 2)->isLastStep);
        ASSERT_FALSE(run->stepAt(0, 4)->isFirstStep) << "a blocked cell is never the start";
        if (const auto panel = UnchartedInfoPanel::existing(); panel && panel->parent())
            panel->parent()->removeChild(panel);  // the last case's
        game::net::ResultManager::getInstance()->isCatchResult = false;
        UnchartedInfoPanel::canMove() = true;
        move(c.row, c.col, GameReply().raw("step", step(c.row, c.col, c.event)).raw("total", R"({"coins":5})"));
        EXPECT_EQ(panelUp(), c.panel);
        EXPECT_EQ(UnchartedInfoPanel::canMove(), !c.panel);
        if (c.panel) {
            EXPECT_EQ(MainModelLocator::getInstance()->unchartedEvent, u"EVENT_BONUS");
        }
        const auto cell = main->uncharted->stepAt(c.row, c.col);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->event, rt::String::fromUtf8(c.keeps));
        EXPECT_TRUE(cell->isRun && cell->isLastStep);
        EXPECT_EQ(main->uncharted->steps->getValueByKey(rt::Value(UnchartedStepVO::keyOf(c.row, c.col))).as<UnchartedStepVO>().get(), cell.get())
            << "found by its key too";
        const auto previous = main->uncharted->stepAt(2, 2);
        EXPECT_TRUE(previous->isRun && !previous->isLastStep && !previous->isFirstStep);
        EXPECT_TRUE(main->uncharted->stepAt(2, 1)->isFirstStep);
        EXPECT_EQ(main->uncharted->row, static_cast<std::uint32_t>(c.row));
        EXPECT_EQ(main->uncharted->col, static_cast<std::uint32_t>(c.col));
        ASSERT_EQ(main->uncharted->stepsBackup->length(), 4u);
        const rt::Value last = main->uncharted->stepsBackup->get(3);
        EXPECT_EQ(rt::toString(rt::getProperty(rt::getProperty(last, u"event"), u"event_name")), rt::String::fromUtf8(c.keeps))
            << "the raw step carries the event the cell kept";
        EXPECT_TRUE(main->getUnchartedTotalReward());
    }
}

// A run of one raw step: the step after it keeps that cell as the start and moves the fleet on;
// a reward kind met on the way marks the treasure as soon as the cell is read.
TEST_F(UnchartedCommandsTest, TheOnlyStepStaysTheStartWhenTheFleetMovesOn) {
    exchange("uncharted/enter",
             GameReply().raw("uncharted", R"({"uncharted_id":1,"row":2,"col":2,"steps":[{"row":2,"col":2,"event":{"event_name":"EVENT_NONE"}}]})"),
             Constants::MAIN, rt::make<ev::GetUnchartedEnterEvent>(1));
    ASSERT_TRUE(main->uncharted && main->uncharted->steps);
    EXPECT_FALSE(main->isRewardTreasure);
    main->unchartedResult = nullptr;
    move(2, 3, GameReply().raw("step", step(2, 3, "EVENT_GAME_BONUS")).result(R"({"changes":[{"type":"COINS","amount":9}]})"));
    const auto start = main->uncharted->stepAt(2, 2);
    EXPECT_TRUE(start->isFirstStep);
    EXPECT_FALSE(start->isLastStep);
    EXPECT_TRUE(start->isRun);
    EXPECT_TRUE(main->uncharted->stepAt(2, 3)->isLastStep);
    EXPECT_TRUE(main->isRewardTreasure);
    EXPECT_TRUE(main->unchartedResult) << "the reply's reward block is held for the event panel";
    EXPECT_FALSE(game::net::ResultManager::getInstance()->isCatchResult);
}

// A new cell's event reaches the event panel through the locator: its kind, its battle and the
// event's "detail" as the panel's text (the cell keeps its "event_detail").
TEST_F(UnchartedCommandsTest, ANewEventLeavesItsKindTextAndBattleForThePanel) {
    enter();
    move(2, 3, GameReply().raw("step", R"({"row":2,"col":3,"event":{"event_name":"EVENT_BATTLE","battle_id":"b-12",
        "event_detail":"pirates","detail":"Pirates come out of the fog."}})"));
    const auto& locator = *MainModelLocator::getInstance();
    EXPECT_EQ(locator.unchartedEvent, u"EVENT_BATTLE");
    EXPECT_EQ(locator.unchartedBattleID, u"b-12");
    EXPECT_EQ(locator.unchartedEventDetail, u"Pirates come out of the fog.");
    EXPECT_EQ(main->uncharted->stepAt(2, 3)->detail, u"pirates");
    EXPECT_FALSE(UnchartedInfoPanel::canMove()) << "the panel opens the gate";
}

// Every applied run notifies the bound screen once, two replies within one millisecond too; a
// failed step does not.
TEST_F(UnchartedCommandsTest, EveryReplyStampsTheRunAnew) {
    std::vector<double> stamps;
    auto binding = game::utils::bind::BindUtils::bindSetter(
        [&](const rt::Value& v) { stamps.push_back(rt::toNumber(v)); }, main, u"unchartedChangeFlag");
    // An enter reply carries "uncharted": the common update and the command both stamp it.
    enter();
    ASSERT_EQ(stamps.size(), 2u);
    move(2, 3, GameReply().raw("step", step(2, 3, "EVENT_NONE")));
    move(2, 4, GameReply().raw("step", step(2, 4, "EVENT_NONE")));
    ASSERT_EQ(stamps.size(), 4u) << "the clock did not move between the replies";
    for (std::size_t i = 1; i < stamps.size(); ++i) EXPECT_LT(stamps[i - 1], stamps[i]);
    move(2, 3, GameReply().error("ERROR_TEST", "TIP", "no"));
    EXPECT_EQ(stamps.size(), 4u);
    advance(5000);
    move(2, 3, GameReply().raw("step", step(2, 3, "EVENT_NONE")));
    ASSERT_EQ(stamps.size(), 5u);
    EXPECT_GT(stamps[4], stamps[3]);
    binding->unbind();
}

// Leaving during a discovery voyage returns to the discovery scene; a failed leave stays.
TEST_F(UnchartedCommandsTest, LeavingDuringAVoyageReturnsToTheDiscovery) {
    using game::module::mainHarbor::MainHarborManager;
    exchange("uncharted/exit", GameReply().error("ERROR_TEST", "TIP", "no"), Constants::MN_UNCHARTED,
             rt::make<ev::GetUnchartedExitEvent>());
    EXPECT_EQ(ui->count("showMainCity") + ui->count("showDiscover"), 0);
    MainHarborManager::IS_DOING() = true;
    exchange("uncharted/exit", GameReply(), Constants::MN_UNCHARTED, rt::make<ev::GetUnchartedExitEvent>());
    advance(600);
    EXPECT_EQ(ui->count("showDiscover"), 1);
    EXPECT_EQ(ui->count("showMainCity"), 0);
}

}  // namespace
