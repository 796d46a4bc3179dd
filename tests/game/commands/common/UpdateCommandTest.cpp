/*
 * Checks that a server reply's state reaches the client's models, HUD, guide and chat through the
 * common update. The first fixture queues a reply on the fake server, sends the action on a
 * requester and waits for the result function, so the update runs as part of the whole reply path.
 * The second builds an UpdateEvent from JSON and dispatches it on the "main" channel, which
 * isolates the model steps. The model locators are shared singletons, so the tests clear or
 * prepare what they compare, and they step a manual clock to reach the delayed effects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/SymbolRegistry.h"
#include "game/net/ResultManager.h"
#include "game/commands/common/UpdateCommand.h"
#include "game/commands/discover/DiscoverGetHarborsCommand.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/discover/TradesVO.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/interfaces/IStaticData.h"
#include "game/GameWiring.h"
#include "game/events/common/UpdateEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/Log.h"
#include "game/model/AssistentModelLocator.h"
#include "game/model/BossModelLocator.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/ItemModelLocator.h"
#include "game/model/FightModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/fleet/enhance/EnhanceTab.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/shipyard/ShowNewShipNotifyPanel.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/module/feature/FeatureManager.h"
#include "game/net/Service.h"
#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/assistent/AssistentRoleActivityVO.h"
#include "game/vo/assistent/AssistentVO.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/fleet/FormationSimpleVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/item/GiftListVO.h"
#include "game/vo/item/GiftSimpleVO.h"
#include "game/vo/item/ItemListVO.h"
#include "game/vo/main/BulletinSimpleVO.h"
#include "game/vo/main/ChatNewVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/FCMVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/task/TaskBasicVO.h"
#include "game/vo/uncharted/UnchartedSimpleVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/common/CommonNew.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "game/model/TaskModelLocator.h"
#include "game/utils/SystemManager.h"
#include "game/vo/task/ProfessionTaskVO.h"
#include "game/module/guide/GuideManager.h"
#include "support/GuideWatch.h"
#include "support/SeenViews.h"
#include "support/SymbolFixture.h"
#include "support/TraceRecorder.h"
#include "support/GameServerFixture.h"
#include "support/Json.h"
#include "support/ManualClockFixture.h"
#include "support/FakeChat.h"
#include "support/FakeGameUI.h"
#include "rt/SimpleButton.h"
#include "game/common/Constants.h"
#include "game/events/task/daily/GetDailyTaskListEvent.h"
#include "game/model/FakeShipSource.h"
#include "game/model/ModelStaticSource.h"
#include "game/utils/GoogleGuideManager.h"

using game::commands::common::UpdateCommand;
using game::model::MainModelLocator;
using testsupport::GameReply;

namespace updatetest {

// Holds just the task table. The two load hooks are empty, so the map keeps exactly the rows that
// addTask put in.
class FakeStaticData : public game::common::interfaces::IStaticData {
    RT_CLASS(FakeStaticData, game::common::interfaces::IStaticData)
public:
    rt::Ref<game::utils::HashMap> tasksStaticData = rt::make<game::utils::HashMap>();
    void loadStaticData() override {}
    void initStaticData() override {}
};
// Registers the field under its text name, so a lookup by name on the static data object reaches
// the same map that addTask fills.
RT_DEFINE_CLASS(FakeStaticData, "updatetest.FakeStaticData") {
    c.var(u"tasksStaticData", &FakeStaticData::tasksStaticData);
}

// Gives each test a wired client with a fake HUD, three known tasks and a listener for the daily
// list's refresh. Replies go in through exchange(), and results are read from main, buttons and
// events.
class UpdateCommandTest : public testsupport::GameServerFixture {
protected:
    // The base setup comes first because the members used below, such as ui and language, belong
    // to it, and everything after builds on them.
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        assets::SymbolRegistry::install();
        testsupport::defineSymbols(R"([{"name": "gameUI.view.TaskOver", "kind": "MovieClip", "frames": 30}])");
        // The HUD's notice buttons, and the daily list's refresh on "main".
        hud = rt::make<testsupport::FakeGameUI>();
        // The same notice column is kept in a member and hung on the HUD, so the update raises
        // buttons through the HUD while the tests read the recorded calls directly.
        buttons = rt::make<testsupport::FakeSystemNotify>();
        hud->notifyPart = buttons;
        ui->gameUI = hud;
        // The listener only notes that the event arrived. An empty events list therefore means
        // that no refresh of the daily list was asked for.
        game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN)
            ->addEventListener(game::events::task::daily::GetDailyTaskListEvent::EVENT_ID,
                               [this](rt::Event&) { events.push_back("getDailyTaskListEvent"); });
        // {0} takes the completed task's title, so finishing task 12 reads "Done: Daily" in the
        // button text that the tests compare.
        language["200851"] = "Done: {0}";
        auto data = rt::make<FakeStaticData>();
        // One task for each of three categories. The ids matter to the tests: task 7 of the login
        // reply has no row here, and so that reply raises a button for task 5 alone.
        addTask(*data, 12, u"TASK_CATEGORY_DAILY", u"Daily");
        addTask(*data, 13, u"TASK_CATEGORY_PROFESSION", u"Prof");
        addTask(*data, 5, u"TASK_CATEGORY_MAIN", u"Harbour");
        game::common::Common::staticData() = data;
        modeltest::FakeShipSource::install();
        // A shorthand for the object held by the singleton, so what a test reads through it is
        // what the update wrote.
        main = MainModelLocator::getInstance()->main;
    }
    // Sets only the id, the category and the title; the other fields of the row keep their
    // defaults.
    static void addTask(FakeStaticData& d, std::uint32_t id, const char16_t* category, const char16_t* title) {
        auto t = rt::make<game::vo::task::TaskBasicVO>();
        t->task_id = id;
        t->category = category;
        t->title = title;
        d.tasksStaticData->add(rt::Value(t));
    }
    // Sends action on its requester and waits for its result function: the update has run.
    void exchange(const std::string& action, const std::string& channel, const GameReply& reply) {
        // The reply has to be in place before the send, since the fake server answers the action
        // with whatever was registered for it.
        replyTo(action, reply);
        auto s = game::net::Service::getInstance(rt::String::fromUtf8(channel));
        // The result function is set on the requester before the send. Its "result:" record is the
        // signal that the reply has been handled to the end.
        s->resultFun([this](bool, const rt::Ref<rt::DynObject>&, const rt::String&) { record("result:"); });
        s->send(rt::String::fromUtf8(action));
        // The recorded results add up over a test, so the wait is for the running total: the
        // second exchange waits for the second "result", not for the first one again. A failed
        // ASSERT here leaves only this helper, not the test that called it.
        ASSERT_TRUE(waitForCalls("result", ++results));
    }
    std::vector<std::string> named(const std::string& n) const { return callsNamed(n); }
    // The task banner is on the screen (it takes itself off after its 3 s play).
    static bool bannerShown() {
        // Uses existing() and allows for null, so asking about the banner works before a manager
        // or a banner is there. A banner that has finished playing can still be held by the
        // manager, so its parent decides whether it is on the screen.
        auto manager = game::net::ResultManager::existing();
        auto banner = manager ? manager->taskCompleteView() : nullptr;
        return banner && banner->parent();
    }

public:
    rt::Ref<game::vo::main::MainVO> main;
    // The HUD given to the UI manager in SetUp. Tests that need a bottom bar hang one on it
    // through homeRegionBar().
    rt::Ref<testsupport::FakeGameUI> hud;
    rt::Ref<testsupport::FakeSystemNotify> buttons;
    // Names noted by the listener of SetUp, in order of arrival.
    std::vector<std::string> events;
    // The notice buttons raised, in order.
    std::vector<std::string> raised() const {
        std::vector<std::string> out;
        // rfind with position 0 tests for the prefix. Other calls on the notice column, such as
        // removeCDCategory, are left out, so a reply's cool-down handling does not disturb a
        // comparison of the buttons.
        for (const auto& c : buttons->calls)
            if (c.rfind("displayButton:", 0) == 0) out.push_back(c);
        return out;
    }
    // How many results exchange() has asked for so far in this test; it is raised before each
    // wait.
    std::size_t results = 0;
    // A bottom bar on the HUD with its home-region buttons hidden, and what they show.
    rt::Ref<game::module::gameUI::BottomBar> homeRegionBar() {
        auto bar = rt::make<game::module::gameUI::BottomBar>();
        // The buttons start hidden so that finding them visible later can only come from the
        // home-region rule having run.
        for (const auto& b : {bar->mapBtn, bar->managedTradeBtn, bar->corsairBtn}) b->setVisible(false);
        hud->bottomBar = bar;
        return bar;
    }
    // Reduces three flags to one word. "mixed" matches neither expectation, so a rule that reaches
    // only some of the buttons fails the test instead of passing for shown or hidden.
    static std::string homeRegionButtons(const game::module::gameUI::BottomBar& bar) {
        const bool map = bar.mapBtn->visible(), trade = bar.managedTradeBtn->visible(), corsair = bar.corsairBtn->visible();
        if (map && trade && corsair) return "shown";
        if (!map && !trade && !corsair) return "hidden";
        return "mixed";
    }
};

// One reply carries eight keys, and each key is checked in the model it belongs to. The action
// matters: a login completes tasks without a banner and without refreshing the daily tab, while
// the notice button is still raised.
TEST_F(UpdateCommandTest, ALoginReplySetsTheCommonStateThroughTheReplyRoad) {
    auto bar = homeRegionBar();
    exchange("login/getlogininfo", "login3",
             GameReply()
                 .raw("role", R"({"uid":"r1","level":31,"nickname":"Ann","effects":[{"effect":"E","effect_value":2}]})")
                 .raw("cd", R"({"sailor":{"left_time":40},"trade":{"tokens":2}})")
                 .raw("harbor", R"({"harbor_id":28,"temp_harbor_id":3,"region_id":1})")
                 .raw("ship_briefs", R"([{"role_ship_id":"s1","route_id":2,"rare":1,"level":1},
                                         {"role_ship_id":"s2","slot":3,"rare":1,"level":1}])")
                 .raw("games", R"([{"game_id":7,"category":"GAME_CATEGORY_BOSS","ranks":[]}])")
                 .raw("task_completes", "[5,7]")
                 .raw("guide", R"({"task_id":5})")
                 .raw("uiconfig", R"({"shows":[1,2],"activations":[34]})"));
    ASSERT_TRUE(main->role());
    EXPECT_EQ(main->role()->nickname.toUtf8(), "Ann");
    EXPECT_EQ(main->getRoleLevel(), 31);
    EXPECT_EQ(main->role()->effects->length(), 1);
    auto& cd = MainModelLocator::getInstance()->coolDown;
    ASSERT_TRUE(cd->sailor());
    EXPECT_EQ(cd->sailor()->left_time, 40);
    // The reply's "trade" cool-down is held as exchange(). "supply" was not sent, so it stays null
    // instead of becoming an empty record.
    EXPECT_EQ(cd->exchange()->tokens, 2u);
    EXPECT_FALSE(cd->supply());
    EXPECT_EQ(main->harbor()->harbor_id, 28u);
    ASSERT_EQ(main->ships()->length(), 2);
    // Both ships have rarity 1 and level 1, so the tie is broken by where they are: s2, which has
    // a slot, comes before s1, which has a route, although s1 was sent first.
    EXPECT_EQ(main->ships()->getValueByIndex(0).as<game::vo::shipyard::ShipSimpleVO>()->role_ship_id.toUtf8(), "s2");
    ASSERT_EQ(main->worldGameHashMap()->length(), 1);
    // An empty "ranks" array gives an empty list on the record, which can be read without a null
    // check.
    EXPECT_EQ(main->worldGameHashMap()->getValueByKey(rt::Value(7)).as<game::vo::main::WorldGameVO>()->ranks->length(), 0);
    // login marks the completed tasks without a banner; the guide's task is done.
    EXPECT_FALSE(bannerShown());
    // Task 5 is announced (its button on the HUD); the login reply refreshes no daily tab.
    EXPECT_EQ(raised(), (std::vector<std::string>{"displayButton:NOTIFY_TASK_COMPLETE|Done: Harbour|5|"}));
    EXPECT_TRUE(events.empty());
    // The reply's guide names task 5 and its task_completes lists 5 as well. The completion has
    // the last word, so the held id ends at -1 and not at 5.
    EXPECT_EQ(main->taskID(), -1);
    // the feature switches follow 10 ms later
    auto& features = game::model::FeatureModelLocator::getInstance();
    // Still empty right after the result function has run: the lists are applied by a timer, so
    // code that reads them straight after a reply sees the old state.
    EXPECT_EQ(features->shows->length(), 0u);
    advance(10);
    EXPECT_EQ(features->shows->length(), 2u);
    EXPECT_EQ(features->activations->length(), 1u);
    // The home-region rule reached the HUD's bottom bar (harbour 28 lies in the home region).
    EXPECT_EQ(homeRegionButtons(*bar), "shown");
}

TEST_F(UpdateCommandTest, CoolDownDataTakesTheRestoredTokensFromTheHudsNoticeColumn) {
    // No HUD yet: the cool-downs are applied all the same.
    exchange("role/cd", "role3", GameReply().raw("cd", R"({"trade":{"tokens":3}})"));
    EXPECT_EQ(MainModelLocator::getInstance()->coolDown->exchange()->tokens, 3u);

    // This HUD has its own notice column and takes the place of the fixture's one. notify->calls
    // therefore counts only the replies sent from here on.
    auto hud = rt::make<testsupport::FakeGameUI>();
    auto notify = rt::make<testsupport::FakeSystemNotify>();
    hud->notifyPart = notify;
    ui->gameUI = hud;
    exchange("role/cd", "role3", GameReply().raw("cd", R"({"trade":{"tokens":4}})"));
    // A reply without "cd" is sent as the control: it must not touch the notice column, which is
    // why one call is expected after two replies.
    exchange("role/get", "role2", GameReply().raw("role", R"({"nickname":"Ann"})"));
    EXPECT_EQ(notify->calls, std::vector<std::string>{"removeCDCategory"}) << "once, for the reply with cool-downs";
    ui->gameUI = nullptr;
}

// Whether a key is applied can depend on the action that carries it. Each case sends one key under
// one action and looks at the model member that the key would set.
TEST_F(UpdateCommandTest, ReplyKeysByAction) {
    struct Case {
        // check receives the fixture as an argument, so the lambdas capture nothing. They are
        // called right after the case's own exchange.
        std::string action, channel, key, value;
        std::function<void(UpdateCommandTest&)> check;
    };
    // Applied one after the other: each case reads a member that no earlier case set.
    const std::vector<Case> cases = {
        {"spirit/take_card", "spirit1", "role", R"({"uid":"x"})", [](UpdateCommandTest& t) { EXPECT_FALSE(t.main->role()); }},
        {"achieves/set_tag", "achieves3", "role", R"({"uid":"x"})", [](UpdateCommandTest& t) { EXPECT_FALSE(t.main->role()); }},
        {"story/attack", "story1", "role", R"({"uid":"x"})", [](UpdateCommandTest& t) { EXPECT_TRUE(t.main->role()); }},
        {"fleet/formation", "fleet1", "ship_briefs", R"([{"role_ship_id":"a"}])",
         [](UpdateCommandTest& t) { EXPECT_FALSE(t.main->ships()); }},
        {"guilds/games", "guild21", "games", R"([{"game_id":1}])",
         [](UpdateCommandTest& t) { EXPECT_FALSE(t.main->worldGameHashMap()); }},
        {"tasks/submit", "task1", "has_complete_task", "1", [](UpdateCommandTest& t) { EXPECT_EQ(t.main->taskID(), -1); }},
        {"tasks/submit", "task1", "role_harbors", R"([{"harbor_id":4}])",
         [](UpdateCommandTest&) { EXPECT_TRUE(MainModelLocator::getInstance()->isDiscover(4)); }},
        {"tasks/submit", "task1", "uncharted", R"({"uncharted_id":3,"row":4,"col":5,"bonus_max":{}})",
         [](UpdateCommandTest& t) {
             // The reply has no field for this figure, so any value above zero shows that the
             // uncharted step set it.
             EXPECT_GT(t.main->roleUncharted(), 0) << "stamped";
             // bonus_max was sent as {}, and an empty object still makes a bonus record. A null
             // here would mean that the key was skipped.
             EXPECT_TRUE(t.main->unchartedBonus());
             ASSERT_TRUE(t.main->uncharted);
             // Id, row and column are 3, 4 and 5, all different, so two fields read the wrong way
             // round would show up.
             EXPECT_EQ(t.main->uncharted->uncharted_id, 3u);
             EXPECT_EQ(t.main->uncharted->row, 4u);
             EXPECT_EQ(t.main->uncharted->col, 5u);
         }},
    };
    for (const auto& c : cases) {
        // Names the action and the key in a failure message, since all the cases share the lines
        // below.
        SCOPED_TRACE(c.action + " " + c.key);
        exchange(c.action, c.channel, GameReply().raw(c.key, c.value));
        c.check(*this);
    }
}

// Rarity decides first and level second, both descending and both compared as numbers. Compared as
// text, the levels 10, 9 and 2 would come out as 9, 2, 10, and rarity 9 would come before 10.
// Level 10 and rarity 10 are in the data for that reason.
TEST_F(UpdateCommandTest, ShipsAndEquipmentSortRarityAndLevelAsNumbers) {
    modeltest::ModelStaticSource::install();  // empty ship and equipment tables
    exchange("tasks/submit", "task1",
             GameReply()
                 .raw("ship_briefs", R"([{"role_ship_id":"nine","level":9},{"role_ship_id":"ten","level":10},
                                         {"role_ship_id":"two","level":2},{"role_ship_id":"rare10","rare":10,"level":1},
                                         {"role_ship_id":"rare9","rare":9,"level":1}])")
                 .raw("equipments", R"([{"role_item_id":"nine","level":9},{"role_item_id":"ten","level":10},
                                        {"role_item_id":"two","level":2},{"role_item_id":"rare10","rare":10},
                                        {"role_item_id":"rare9","rare":9}])"));
    // Reads the map by position, because the sort order shows only in the positions. The key
    // function picks the id field, so ships and equipment can share the loop.
    auto order = [](const rt::Ref<game::utils::HashMap>& map, auto key) {
        std::vector<std::string> out;
        for (int i = 0; i < map->length(); ++i) out.push_back(rt::toString(key(map->getValueByIndex(i))).toUtf8());
        return out;
    };
    // rare10 and rare9 lead although they have a level of 1 or none, which shows that rarity
    // outranks level. The remaining three follow by level: 10, 9, 2.
    const std::vector<std::string> expected{"rare10", "rare9", "ten", "nine", "two"};
    EXPECT_EQ(order(main->ships(), [](const rt::Value& v) { return rt::Value(v.as<game::vo::shipyard::ShipSimpleVO>()->role_ship_id); }),
              expected);
    EXPECT_EQ(order(main->equipments(),
                    [](const rt::Value& v) { return rt::Value(v.as<game::vo::fleet::EquipmentRoleSimpleVO>()->role_item_id); }),
              expected);
}

// The steps of one update are independent: a failing one is logged and leaves its own part of the
// model as it was, and the others and the caller's result function still run.
TEST_F(UpdateCommandTest, AStepThatFailsIsLoggedAndTheOthersAndTheResultStillRun) {
    std::vector<std::string> log;
    // The sink copies each log line into the local list, where the failure message is looked for
    // at the end.
    game::utils::Log::setTraceSink([&](const rt::String& l) { log.push_back(l.toUtf8()); });
    game::common::CommonNew::res() = nullptr;  // no static ship table: every ship record fails
    // The reply mixes the failing ship list with a role and a found harbour, so that the two good
    // keys can show whether the update went on.
    exchange("tasks/submit", "task1",
             GameReply()
                 .raw("ship_briefs", R"([{"role_ship_id":"a","ship_id":1}])")
                 .raw("role", R"({"uid":"r1","nickname":"Ann"})")
                 .raw("role_harbors", R"([{"harbor_id":4}])"));
    // exchange() waited for the command's own result; the steps after the failing one ran.
    ASSERT_TRUE(main->role());
    EXPECT_EQ(main->role()->nickname.toUtf8(), "Ann");
    EXPECT_TRUE(MainModelLocator::getInstance()->isDiscover(4));
    // The model had no fleet before, and the failed step leaves none behind: no empty or
    // half-filled map is stored.
    EXPECT_FALSE(main->ships());
    // Only the start of the line is compared, up to the key of the failed step, because what
    // follows depends on the error that was met.
    auto failed = std::find_if(log.begin(), log.end(), [](const std::string& l) {
        return l.starts_with("[UpdateCommand] step failed: ship_briefs ");
    });
    EXPECT_NE(failed, log.end());
}

// A fleet row whose own record is junk (a base that is no object, cabins or worn items that are
// numbers) refuses the fleet whole, as any stray row does: one failure names the row and the
// record, and the fleet held stays, its ships' members still waiting to be made.
TEST_F(UpdateCommandTest, AFleetRowWithAJunkRecordOfItsOwnIsRefusedAndTheFleetHeldStays) {
    exchange("role/get", "role1",
             GameReply().raw("ship_briefs", R"([{"role_ship_id":"a","base":{"attack":12},"spaces":[{"space_id":1}]}])"));
    // Keeps hold of the map itself, so the later comparisons tell whether the model still has this
    // very fleet and not merely an equal one.
    const auto held = main->ships();
    ASSERT_TRUE(held && held->length() == 1);
    const auto ship = held->getValueByIndex(0).as<game::vo::shipyard::ShipSimpleVO>();
    // Asking pending() does not make the member. The same question is put again at the end of the
    // test and must give the same answer.
    EXPECT_TRUE(ship->shipBase.pending() && ship->spaces.pending()) << "read at the reply, made when first read";
    // row is put second in the fleet, after a good ship, which is why each expected text ends in
    // "at [1]". met is the tail of the message that describes what was found there.
    const struct {
        const char* row;
        const char* met;
    } rows[] = {
        {R"({"role_ship_id":"b","base":"x"})", R"("base" as a text at [1])"},
        {R"({"role_ship_id":"b","spaces":[1,2]})", R"("spaces"[0] as a number at [1])"},
        {R"({"role_ship_id":"b","equipments":[{"role_item_id":"e1"},2]})", R"("equipments"[1] as a number at [1])"},
        {R"({"role_ship_id":"b","base":{"attack":[]}})", R"("base" with "attack" as a list at [1])"},
        // Each index beside the list it counts in: the cabin's in the ship's, the ship's in the fleet.
        {R"({"role_ship_id":"b","spaces":[{"space_id":1},{"category":{}}]})", R"("spaces"[1] with "category" as an object at [1])"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        // A recorder for each pass, so the failures compared below come from this row's reply
        // alone.
        testsupport::TraceRecorder trace;
        // The first ship is valid by itself. If rows were taken one by one, it would replace the
        // fleet held; the refusal has to cover the whole list.
        exchange("role/get", "role1", GameReply().raw("ship_briefs", std::string(R"([{"role_ship_id":"a"},)") + r.row + "]"));
        EXPECT_EQ(main->ships(), held);
        std::vector<std::string> failures;
        for (const auto& line : trace.tagged("UpdateCommand")) failures.push_back(line.text);
        // The complete list of the command's log lines is compared. A second failure for the same
        // reply, or any other line logged by the command, fails the test just as a wrong text
        // does.
        EXPECT_EQ(failures, std::vector<std::string>{std::string(R"(step failed: ship_briefs role/get "ship_briefs": )"
                                                                 R"(a list of objects with their "role_ship_id" or "ship_id" expected, met )") +
                                                     r.met});
    }
    // After every refused reply the ship's own records are still unmade, so neither the refusals
    // nor the checks above have read them.
    EXPECT_TRUE(ship->shipBase.pending() && ship->spaces.pending());
}

// Follows a banner from being armed to being used up. A task submission plays it at once, a task
// completed before does not arm it again, and a story attack only arms it and leaves the showing
// to showTaskComplete().
TEST_F(UpdateCommandTest, TheTaskBannerIsArmedOncePerTaskAndWaitsForBattles) {
    // With the daily tab open, the completed daily task 12 must ask for a fresh list, which the
    // listener of SetUp notes in events.
    game::common::Common::dailyTaskTabIsOpen() = true;
    game::model::TaskModelLocator::getInstance()->profession = rt::make<game::vo::task::ProfessionTaskVO>();
    exchange("tasks/submit", "task1", GameReply().raw("task_completes", "[12,13]"));
    EXPECT_TRUE(bannerShown());
    // One button for each completed task, in the order of the reply's list, although there is a
    // single banner.
    EXPECT_EQ(raised(), (std::vector<std::string>{"displayButton:NOTIFY_TASK_COMPLETE|Done: Daily|12|",
                                                        "displayButton:NOTIFY_TASK_COMPLETE|Done: Prof|13|"}));
    // The completed daily task refreshes the open daily tab.
    advance(500);
    EXPECT_EQ(events, std::vector<std::string>{"getDailyTaskListEvent"});
    advance(3000);  // the banner's play is over: it has taken itself off
    ASSERT_FALSE(bannerShown());
    // Task 12 was announced by the first reply. The clock has been moved on until that banner is
    // gone, so a banner seen now could only be a second one for the same task.
    exchange("tasks/submit", "task1", GameReply().raw("task_completes", "[12]"));
    EXPECT_FALSE(bannerShown());
    // Task 5 is new, but it comes with a battle reply: the banner is armed, as
    // isShowTaskComplete() confirms, and not yet shown.
    exchange("story/attack", "story1", GameReply().raw("task_completes", "[5]"));
    EXPECT_FALSE(bannerShown());
    EXPECT_TRUE(UpdateCommand::isShowTaskComplete());
    UpdateCommand::showTaskComplete();
    EXPECT_TRUE(bannerShown());
    advance(3100);
    // The call before used up the arming, so with the banner played out after 3100 ms this one
    // finds nothing to show.
    UpdateCommand::showTaskComplete();
    EXPECT_FALSE(bannerShown());
}

TEST_F(UpdateCommandTest, TheGuidedTaskClosesTheWindowsAndAStoryAttackThatCompletesItStopsTheGuide) {
    using game::module::guide::GuideManager;
    // The guide document has a single entry, for task 5, so the guide has something to start once
    // it has read that task.
    testsupport::installGuideDocument(R"(<Guide><guide id="5" scene="2" tab="storyTab"/></Guide>)");
    auto window = rt::make<rt::Sprite>();
    ui->openWindow(window);
    // The first mention of the task only sets it. The window has to stay open, because the guide
    // has not yet looked the task up.
    exchange("tasks/submit", "task1", GameReply().raw("guide", R"({"task_id":5})"));
    EXPECT_EQ(main->taskID(), 5);
    EXPECT_EQ(ui->openWindows.size(), 1u) << "a task the guide has not read yet";
    advance(GuideManager::CHECK_DELAY_MS);  // the guide's check reads task 5
    // The same reply has another effect now: the guide knows task 5 from its delayed check, so the
    // update closes the open windows.
    exchange("tasks/submit", "task1", GameReply().raw("guide", R"({"task_id":5})"));
    EXPECT_TRUE(ui->openWindows.empty()) << "the guide starts from the scene";

    // Setup and the earlier replies may have hidden the guide already, so the count is taken here
    // and the test asks only for an increase.
    const int hides = ui->hideGuideCalls;
    exchange("story/attack", "story1", GameReply().raw("task_completes", "[5]"));
    // The attack completes the very task that is being guided, which turns the held id from 5 to
    // -1 and stops the guide.
    EXPECT_EQ(main->taskID(), -1);
    EXPECT_FALSE(GuideManager::getInstance()->canShowGuide) << "the attack's result comes first";
    EXPECT_GT(static_cast<int>(ui->hideGuideCalls), hides);
}

// Task 8 is the control and has to come first: once task 9 has set the flag, a check that it is
// still unset would tell nothing.
TEST_F(UpdateCommandTest, ACompletedDiscoveryTaskStartsItsFunnelTracking) {
    startAnalytics();
    auto funnel = game::utils::GoogleGuideManager::getInstance();
    exchange("tasks/submit", "task1", GameReply().raw("task_completes", "[8]"));
    EXPECT_FALSE(funnel->is_discover_task);
    exchange("tasks/submit", "task1", GameReply().raw("task_completes", "[9]"));
    EXPECT_TRUE(funnel->is_discover_task);
}

// For a battle reply the banner waits until the fight is left. The checks at 499 ms and one
// millisecond later pin the delay to exactly 500 ms.
TEST_F(UpdateCommandTest, ABattleReplyArmsTheBannerAndLeavingTheBattleShowsIt500msLater) {
    exchange("story/attack", "story1", GameReply().raw("task_completes", "[12]"));
    EXPECT_FALSE(bannerShown());
    // Leaving the fight is what starts the countdown; until then, the armed banner has no time
    // limit running that this test relies on.
    game::model::FightModelLocator::getInstance()->exitfight();
    advance(499);
    EXPECT_FALSE(bannerShown());
    advance(1);
    EXPECT_TRUE(bannerShown());
}

TEST_F(UpdateCommandTest, FeatureSwitchesAreComparedByContent) {
    // Nothing applied yet counts as two empty lists: a first empty uiconfig changes nothing.
    // Each application of the lists shows the home-region buttons the test hid before.
    auto bar = homeRegionBar();
    std::vector<std::string> applied;
    // The four replies are: empty lists, new lists, lists of the same length with 3 swapped for 6,
    // and the same lists again. Comparing lengths alone would miss the third, and comparing
    // nothing would apply the fourth once more.
    for (const char* lists : {R"({"shows":[],"activations":[]})", R"({"shows":[1,2,3],"activations":[4,5]})",
                              R"({"shows":[1,2,6],"activations":[4,5]})", R"({"shows":[1,2,6],"activations":[4,5]})"}) {
        // Hidden anew in every pass, so "shown" means that this reply's lists were applied and not
        // that an earlier pass left the buttons visible.
        for (const auto& b : {bar->mapBtn, bar->managedTradeBtn, bar->corsairBtn}) b->setVisible(false);
        // The action and the channel are arbitrary names, so the feature lists are taken here
        // without any particular action being asked for.
        exchange("a/b", "x1", GameReply().raw("uiconfig", lists));
        advance(10);
        applied.push_back(homeRegionButtons(*bar));
    }
    // Read in step with the replies: the empty first one and the repeated last one apply nothing
    // and leave the buttons hidden.
    EXPECT_EQ(applied, (std::vector<std::string>{"hidden", "shown", "shown", "hidden"}));
    // The gating was rebuilt from the last lists: feature 2 (the exchange) is open.
    EXPECT_EQ(game::module::feature::FeatureManager::getInstance()->getStateByKey(u"exchangeTab"),
              game::module::feature::FeatureManager::SHOW);
    auto& f = game::model::FeatureModelLocator::getInstance();
    // The lists replace the earlier ones and do not add to them: 6 came with the last change, and
    // 3, which was only in the second reply, is off.
    EXPECT_TRUE(f->isShowFeature(6));
    EXPECT_FALSE(f->isShowFeature(3));
    // Only "activations" is sent. The missing "shows" keeps [1,2,6], so 6 stays on, while
    // activations goes from [4,5] to [9], so 9 is on and 4 is off.
    exchange("a/b", "x1", GameReply().raw("uiconfig", R"({"activations":[9]})"));
    advance(10);
    EXPECT_TRUE(f->isShowFeature(6));
    EXPECT_TRUE(f->isShowFeature(9));
    EXPECT_FALSE(f->isShowFeature(4));
    // Without a HUD the home-region rule has nothing to reach; the lists still apply.
    ui->gameUI = nullptr;
    exchange("a/b", "x1", GameReply().raw("uiconfig", R"({"shows":[4]})"));
    advance(10);
    EXPECT_TRUE(f->isShowFeature(4));
}

TEST_F(UpdateCommandTest, TheAssistantTheTradeRoutesAndTheNoticesFollowTheStepOrder) {
    std::vector<std::string> log;
    game::utils::Log::setTraceSink([&](const rt::String& l) { log.push_back(l.toUtf8()); });
    // The trade routes come after the assistant's rewards and before its activity points: what
    // the assistant model holds when the routes reach the main model (through the kept harbour
    // list, which needs a first harbour reply).
    game::commands::discover::DiscoverGetHarborsCommand::cacheData() = rt::make<rt::DynObject>();
    std::string assistantAtTrades;
    // The setter runs when the main model's tradesVO changes and looks at the assistant model at
    // that moment. That turns an order of steps, which the final state cannot show, into text: the
    // number of routes, followed by a word for each part already set.
    const auto bind = game::utils::bind::BindUtils::bindSetter(
        [&](const rt::Value& trades) {
            const auto& a = game::model::AssistentModelLocator::getInstance()->assistentVO;
            const auto vo = trades.as<game::vo::discover::TradesVO>();
            // -1 stands for a tradesVO that is not set, so that it cannot be taken for an empty
            // route list, which gives 0.
            assistantAtTrades = std::to_string(vo ? vo->trades->length() : -1) + (a->onlineRewards() ? " online" : "") +
                                (a->inviteRewards() ? " invitations" : "") + (a->roleActivityVO() ? " points" : "");
        },
        main, u"tradesVO");
    // role_activity is written first in the reply and yet applied after the routes, and the two
    // reward lists are written last and applied before them. The steps follow the update's own
    // order, not the order of the keys.
    exchange("tasks/submit", "task1",
             GameReply()
                 .raw("role_activity", R"({"today_activity":3})")
                 .raw("auto_trades", R"({"trades":[{"purchase_harbor_id":3,"sell_harbor_id":4}]})")
                 .raw("invite_rewards", "[]")
                 .raw("online_rewards", R"([{"chest_id":1}])")
                 .raw("notifies", R"(["NOTIFY_A",7,"NOTIFY_EXCHANGE_REFRESH","NOTIFY_EQUIP_INTEGRATABLE@55|1"])")
                 .raw("harbor", R"({"harbor_id":28})"));
    // Road 2: HUD buttons for the notices that have a text, no reaction; the equipment hint.
    EXPECT_EQ(buttons->calls,
              std::vector<std::string>{"displayButton:NOTIFY_EXCHANGE_REFRESH|[200829]|0|NOTIFY_EXCHANGE_REFRESH"});
    // The part of the notice between "@" and "|" is kept as the text 55. This notice raises no
    // button.
    EXPECT_EQ(game::utils::SystemManager::getInstance()->integrate_id.toUtf8(), "55");
    EXPECT_TRUE(testsupport::chatLines().empty());
    // One route, both reward lists in place and no "points" yet: the routes were set between the
    // rewards and the activity record.
    EXPECT_EQ(assistantAtTrades, "1 online invitations");
    const auto& assistant = game::model::AssistentModelLocator::getInstance()->assistentVO;
    EXPECT_EQ(assistant->onlineRewards()->length(), 1);
    // An empty reward list is stored as a list of length 0, which is different from the key not
    // having been sent.
    EXPECT_EQ(assistant->inviteRewards()->length(), 0);
    ASSERT_TRUE(assistant->roleActivityVO());
    EXPECT_EQ(assistant->roleActivityVO()->today_activity, 3u);
    // the harbour's line names the new harbour's figures, the notices' line the chat state
    EXPECT_NE(std::find(log.begin(), log.end(), "[UpdateCommand] 0 28"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "[UpdateCommand] notifies, chat connected: false"), log.end());
    // The setter refers to local variables of this test, while the main model it is bound to lives
    // on. Without this, a later change of tradesVO would write into variables that are gone.
    bind->unbind();
}

TEST_F(UpdateCommandTest, TheUpdateRunsOnlyFromTheMainChannel) {
    using game::mvc::control::MvcEventDispatcher;
    // Builds the smallest state that leaves a mark, {"guide":{"task_id":n}}, so the held task id
    // tells whether the update ran.
    auto reply = [](int task) {
        auto guide = rt::make<rt::DynObject>();
        guide->set(u"task_id", rt::Value(task));
        auto o = rt::make<rt::DynObject>();
        o->set(u"guide", rt::Value(guide));
        return rt::make<game::events::common::UpdateEvent>(rt::Value(o));
    };
    // The same event on another module's channel must leave the id at its starting value of 0. It
    // goes first, since after the "main" dispatch the id would be 4 either way.
    MvcEventDispatcher::dispatchEvent(u"game.module.task.Task", reply(4));
    EXPECT_EQ(main->taskID(), 0);
    MvcEventDispatcher::dispatchEvent(u"main", reply(4));
    EXPECT_EQ(main->taskID(), 4);
}

TEST_F(UpdateCommandTest, ANewScheduleIsCheckedAndItsRunningActivitiesAnnouncedOnlyAfterLogin) {
    // The rows differ in what decides an announcement. Rows 1 and 2 have seconds left and a start
    // text and are announced at login; row 3 has 0 seconds left and row 4 has no start text, and
    // neither is.
    const std::string games = R"([
        {"game_id":1,"category":"GAME_CATEGORY_POPULAR","left":3,"left_seconds":60,"info":{"start_text":"popular on"}},
        {"game_id":2,"category":"GAME_CATEGORY_CORPS_BID","left":1,"left_seconds":60,"info":{"start_text":"bid on"}},
        {"game_id":3,"category":"GAME_CATEGORY_CORPS","left":1,"left_seconds":0,"info":{"start_text":"battle on"}},
        {"game_id":4,"category":"GAME_CATEGORY_WAR","left":1,"left_seconds":60}])";
    // lines are the chat texts this one reply has to add, and popularSet tells whether the popular
    // activity must be in the main model afterwards.
    struct Case {
        std::string action, channel;
        std::vector<std::string> lines;
        bool popularSet;
    };
    const Case cases[] = {
        {"tasks/submit", "task1", {}, true},
        {"exchange/get_populars", "exchange7", {}, true},
        {"login/getlogininfo", "login3", {"popular on", "bid on"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        // Chat lines pile up over the passes, so the length is noted here and only what comes
        // after it is compared.
        const std::size_t before = testsupport::chatBodies().size();
        // The slots for the popular and the war activity are emptied first, so that a value found
        // afterwards was set by this pass and not by the one before.
        main->currentWorldGameSimpleVO(nullptr);
        main->warSimpleVO(nullptr);
        exchange(c.action, c.channel, GameReply().raw("games", games));
        const auto bodies = testsupport::chatBodies();
        // The min keeps the start of the slice inside the list even if it has become shorter than
        // before; the slice is then empty instead of starting past the end.
        EXPECT_EQ(std::vector<std::string>(bodies.begin() + static_cast<long>(std::min(before, bodies.size())), bodies.end()),
                  c.lines);
        EXPECT_EQ(main->currentWorldGameSimpleVO() != nullptr, c.popularSet);
        ASSERT_TRUE(main->warSimpleVO());  // the other categories are checked as well
        EXPECT_EQ(main->warSimpleVO()->game_id, 4u);
        ASSERT_TRUE(main->guildWorldGameSimpleVO());
        EXPECT_EQ(main->guildWorldGameSimpleVO()->game_id, 3u);
    }
}

}  // namespace updatetest

namespace updatetest {

// A bought ship becomes the selected ship, closes every window through the UI manager, arms
// the enhancement tab's spark and goes to the new-ship notice; without a manager the rest still
// happens.
TEST_F(UpdateCommandTest, ABoughtShipClosesTheOpenWindowThroughTheManager) {
    using game::module::shipyard::ShowNewShipNotifyPanel;
    auto window = rt::make<rt::Sprite>();
    // Something has to be open, or an empty window list after the purchase would prove nothing.
    ui->openWindow(window);
    ASSERT_EQ(ui->openWindows.size(), 1u);
    // A static flag may still be set from elsewhere, so it is lowered here and its later value can
    // be put down to the purchase.
    game::module::fleet::enhance::EnhanceTab::isShowSparkBox() = false;
    exchange("shipyard/ship_buy", "shipyard1", GameReply().raw("ship", R"({"role_ship_id":"s1"})"));
    EXPECT_TRUE(ui->openWindows.empty());
    // The window must be off the display tree as well as out of the manager's list.
    EXPECT_FALSE(window->parent());
    EXPECT_TRUE(game::module::fleet::enhance::EnhanceTab::isShowSparkBox());
    const auto& selected = game::model::MainModelLocator::getInstance()->main->selectShip();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->role_ship_id, u"s1");
    ASSERT_TRUE(ShowNewShipNotifyPanel::exists());
    // The notice panel and the main model share one ship object, so a change made through one is
    // seen by the other.
    EXPECT_EQ(ShowNewShipNotifyPanel::existing()->ship(), selected);
    // Another action's "ship" is not a purchase.
    exchange("shipyard/reform_info", "shipyard4", GameReply().raw("ship", R"({"role_ship_id":"s9"})"));
    EXPECT_EQ(ShowNewShipNotifyPanel::existing()->ship(), selected);

    // With no UI manager there are no windows to close. The second purchase, s2, must still reach
    // the notice panel.
    game::common::Common::ui(nullptr);
    exchange("shipyard/ship_buy", "shipyard1", GameReply().raw("ship", R"({"role_ship_id":"s2"})"));
    EXPECT_EQ(ShowNewShipNotifyPanel::existing()->ship()->role_ship_id, u"s2") << "the update went on";
}

// The model steps on their own: a reply's state dispatched straight to the update.
class UpdateCommandModelsTest : public ManualClockFixture {
protected:
    void SetUp() override {
        ManualClockFixture::SetUp();
        // The static tables are installed before the client is wired, so the records that the
        // replies create find them in place.
        modeltest::ModelStaticSource::install();
        game::wireClient();
    }
    // The dispatch runs the update before it returns, so a test can read the models on the next
    // line. Effects put on a timer still need advance().
    static void reply(const char* state) {
        game::mvc::control::MvcEventDispatcher::dispatchEvent(
            u"main", rt::make<game::events::common::UpdateEvent>(testsupport::json(state)));
    }
};

// Every key of the common update, and the keys inside its objects, in both builds:
//   - against each value of another shape, and each record without its naming field or with a
//     field of another kind (a list with one such row is refused whole): the model keeps what
//     it held for the key and the step's one failure is logged with the action and the key;
//   - with the key's good value and each form a server writes for its shape ([] for an object,
//     {} or an object keyed by index for a list, a number as text, a truth value for a flag,
//     null for no finds): nothing is logged, and the value is applied (what the model holds
//     changes where the form replaces it, an empty form with an empty record or list).
TEST_F(UpdateCommandModelsTest, EachKeyAppliesTheFormsOfItsShapeAndRefusesAnyOtherValue) {
    // The shape a key's value must have, which picks the values it has to refuse. Object and
    // Record differ in the empty forms: an Object takes [] for an empty record, while a Record
    // needs its naming field and so refuses both [] and {}. Ids is a list whose entries must be
    // usable ids, so 0 and 12.5 are refused in it.
    enum class Kind { List, Object, Record, Count, Flag, Ids };
    // Some entries are near misses. {"0":1,"x":2} looks like a list keyed by index until its
    // second key, and [12,null] starts with a good id: one bad part has to refuse the whole value.
    const std::map<Kind, std::vector<const char*>> wrong = {
        {Kind::List, {R"("x")", "7", "null", R"({"a":1})", R"({"0":1,"x":2})", R"([1,"a",null,{},[]])", "-1"}},
        {Kind::Ids, {R"("x")", "7", R"({"a":1})", R"([1,"a",null,{},[]])", "-1", "[12,0]", R"([12,"a"])", "[12,null]",
                     "[12,{}]", "[12,[]]", "[12.5]", R"([{"harbor_id":"x"}])"}},
        {Kind::Object, {R"("x")", "7", "null", "[1]", R"([1,"a",null,{},[]])", "-1"}},
        {Kind::Record, {R"("x")", "7", "null", "[]", "{}", R"({"bogus":1})", R"([1,"a",null,{},[]])", "-1"}},
        {Kind::Count, {R"("x")", "{}", "null", "[]", R"([1,"a",null,{},[]])", "-1", "2.5"}},
        {Kind::Flag, {R"("x")", "{}", "null", "[]", R"([1,"a",null,{},[]])", "-1", "2.5"}},
    };
    // The records' own junk: a naming field of another kind, a field the value object reads as
    // a number or a text given as a list, an id out of the model's range or with a fraction.
    const std::map<std::string, std::vector<const char*>> junk = {
        {"task_id", {"2147483648", "4294967295", "777.5"}},
        {"task_completes", {"[4294968073]", "[777.5]", "[2147483648]", R"(["777.5"])"}},
        {"harbor", {R"({"harbor_id":"abc"})", R"({"harbor_id":0})", R"({"harbor_id":3,"region_id":[]})"}},
        {"role", {R"({"uid":[]})", R"({"uid":"  "})", R"({"uid":"r1","level":[]})", R"({"uid":"r1","nickname":{}})",
                  R"({"uid":"r1","coins":"lots"})"}},
        {"ship", {R"({"role_ship_id":null})", R"({"role_ship_id":"s1","level":{}})", R"({"role_ship_id":"s1","base":"x"})",
                  R"({"role_ship_id":"s1","equipments":{"a":1}})"}},
        {"formation", {R"({"formation_id":"x"})"}},
        {"boss", {R"({"boss_id":-4})", R"({"boss_id":4,"life":[]})"}},
        {"uncharted", {R"({"uncharted_id":3,"row":[]})"}},
        {"packs", {"[{}]", R"([{"bogus":1}])", R"([{"pack_id":1},{"pack_id":2,"next_take_time":[]}])"}},
        {"ship_briefs", {"[{}]", R"([{"bogus":1}])", R"([{"role_ship_id":"a"},{"role_ship_id":"b","level":[]}])",
                         // A ship's own records: a base or captain that is no object, cabins, worn
                         // items or blessings that are no list of objects, a field of one of
                         // another kind, a list written as an object of other keys, or keyed by index with a junk row.
                         R"([{"role_ship_id":"a"},{"role_ship_id":"b","base":"x"}])", R"([{"role_ship_id":"a","base":7}])",
                         R"([{"role_ship_id":"a","base":[1]}])", R"([{"role_ship_id":"a","attribute":"x"}])",
                         R"([{"role_ship_id":"a","spaces":[1,2]}])", R"([{"role_ship_id":"a","spaces":"x"}])",
                         R"([{"role_ship_id":"a","equipments":[1,2]}])", R"([{"role_ship_id":"a","blessings":[{},"x"]}])",
                         R"([{"role_ship_id":"a","partner":"x"}])", R"([{"role_ship_id":"a","spirit_info":"x"}])",
                         R"([{"role_ship_id":"a","base":{"attack":[]}}])", R"([{"role_ship_id":"a","spaces":[{"category":{}}]}])",
                         R"([{"role_ship_id":"a","spirit_info":{"spirit":"lots"}}])",
                         R"([{"role_ship_id":"a","equipments":{"a":{"role_item_id":"e"}}}])",
                         R"([{"role_ship_id":"a","spaces":{"0":{"space_id":1},"1":2}}])"}},
        {"ships", {"[{}]", R"([{"bogus":1}])", R"([{"role_ship_id":"s1","spaces":[1,2]}])"}},
        {"equipments", {"[{}]", R"([{"bogus":1}])", R"([{"role_item_id":"e","level":"high"}])"}},
        {"online_rewards", {"[{}]", R"([{"bogus":1}])"}},
        {"invite_rewards", {"[{}]", R"([{"bogus":1}])"}},
        {"trades", {"[{}]", R"([{"bogus":1}])"}},
        {"valid_trades", {"[{}]", R"([{"bogus":1}])"}},
        {"games", {"[{}]", R"([{"bogus":1}])", R"([{"game_id":1},{"game_id":2,"category":[]}])"}},
        {"role_activity", {R"({"today_activity":"lots"})", R"({"today_activity":3,"rewards":[{"activity":20},"x"]})"}},
        {"harbors", {"[{}]", R"([{"bogus":1}])", R"([{"harbor_id":"abc","title":[]}])", R"([{"harbor_id":3,"title":[]}])"}},
        {"sailor", {R"({"tokens":{}})", R"({"left_time":"soon"})"}},
        // A found harbour gives one of its fields at least.
        {"role_harbors", {"[{}]", R"([{"bogus":1}])", R"([{"harbor_id":4},[]])", R"([{"harbor_id":4},{"title":"Lisbon"}])"}},
    };
    // The forms each key's own value may come in besides those of its kind, and whether the
    // form replaces what the model holds.
    struct Form {
        const char* value;
        // True when the value held must differ after the send, false when the form is read without
        // complaint and changes nothing.
        bool replaces;
    };
    // For has_complete_task, true and "1" complete the task, while false and 2 are accepted and
    // leave it as it is. The null entries are forms these particular keys allow, though their kind
    // refuses null; the loop over the refused values skips them for that reason.
    const std::map<std::string, std::vector<Form>> forms = {
        {"task_id", {{R"("5")", true}}},
        {"task_completes", {{R"(["777"])", true}}},
        {"has_complete_task", {{"true", true}, {R"("1")", true}, {"false", false}, {"2", false}}},
        {"harbor", {{R"({"harbor_id":"3","region_id":"2","title":7})", true}}},
        {"role", {{R"({"uid":7,"level":"35","coins":"12000","nickname":null})", true}}},
        {"ship", {{R"({"role_ship_id":4,"level":"3"})", true}}},
        // A ship's own records: none (null), empty (an empty list, a list written as {}), of their
        // fields, or their lists written as objects keyed by index.
        {"ship_briefs",
         {{R"([{"role_ship_id":"a","base":null,"attribute":null,"spaces":null,"equipments":null,"blessings":null,"partner":null,"spirit_info":null}])", true},
          {R"([{"role_ship_id":"a","base":[],"spaces":[],"equipments":[],"blessings":[],"partner":[],"spirit_info":[]}])", true},
          {R"([{"role_ship_id":"a","spaces":{},"equipments":{},"blessings":{}}])", true},
          {R"([{"role_ship_id":"a","spaces":{"1":{"space_id":2},"0":{"space_id":1}},"equipments":{"0":{"role_item_id":"e"}}}])", true},
          {R"([{"role_ship_id":"a","base":{"attack":"12","speed":14},"spaces":[{"space_id":1,"category":"CARGO"}],)"
           R"("equipments":[{"role_item_id":"e1","item_id":5001,"effects":[]}],"blessings":[{"role_item_id":"b1","level":2}],)"
           R"("partner":{"role_partner_id":"p1","title":"Ann"},"spirit_info":{"spirit":120,"effects":[]}}])", true}}},
        {"boss", {{R"({"boss_id":"4","life":"5"})", true}}},
        {"harbors", {{"null", false}, {R"({"0":12,"3":"14"})", true}}},
        {"games", {{"null", true}}},
        // The found harbours are kept as the reply's list, whatever each row holds of a harbour's fields.
        {"role_harbors",
         {{R"([{"harbor_id":4},{"harbor_id":"abc"}])", true}, {R"([{"cooldown":5},{"need_supplies":"x","carry_supplies":[],"more":1}])", true}}},
    };
    // The keys whose model object a form of its shape replaces even when empty (the others fill
    // in place, or are read for what they hold).
    const std::set<std::string> emptyReplaces = {"guide", "packs", "ship_briefs", "ships", "equipments", "addicted",
                                                 "role_harbors", "rewards", "bonus_max", "bonus_min", "online_rewards",
                                                 "invite_rewards", "trades", "valid_trades", "games",
                                                 "shows", "activations", "sailor"};
    const auto& main = MainModelLocator::getInstance()->main;
    const auto& items = game::model::ItemModelLocator::getInstance();
    const auto& assistent = game::model::AssistentModelLocator::getInstance()->assistentVO;
    const auto& features = game::model::FeatureModelLocator::getInstance();
    const auto& cd = MainModelLocator::getInstance()->coolDown;
    // Turns an object's address into text. Replacing a record by one with equal contents counts as
    // a change, which is how an empty form can be seen to have been applied.
    const auto id = [](const void* p) { return std::to_string(reinterpret_cast<std::uintptr_t>(p)); };
    const auto keptHarbours = [&] {
        const auto& kept = game::commands::discover::DiscoverGetHarborsCommand::cacheData();
        return kept ? id(kept->get(u"harbors").as<rt::Array>().get()) : "none";
    };
    // A kept harbour list, which the route lists and an arrival's harbours patch.
    const auto keepHarbourList = [] {
        auto& kept = game::commands::discover::DiscoverGetHarborsCommand::cacheData();
        if (!kept) kept = rt::make<rt::DynObject>();
    };
    // One key of the update with all that is needed to send it and to see its effect. The loops
    // below run the same prepare, held and send sequence for each entry, so a new key needs only a
    // new row here.
    struct Key {
        const char* key;
        Kind kind;
        // Null when no applied value is tried for the key; it then gets the refused values and the
        // empty form of its kind.
        const char* good;                   // a value the step applies
        // Called just before and just after a send, and the two texts are compared.
        std::function<std::string()> held;  // what the model holds for the key, as an identity
        // Some keys are read only under certain actions, and those rows name theirs, such as
        // shipyard/ship_buy for "ship".
        const char* action = "role/get";
        const char* outer = nullptr;  // the key lies in this object of the reply
        const char* base = "{}";      // that object's other keys, or without one the reply's
        // Runs before every send, so each value starts from a state in which being applied would
        // show.
        std::function<void()> prepare = [] {};
    };
    // Where a key moves the held task id, the row first sets a different one: "guide" starts from
    // 1 and goes to 5, and task_completes starts from 777 so that the list [777] turns it to -1.
    const std::vector<Key> keys = {
        {"guide", Kind::Object, R"({"task_id":5})", [&] { return std::to_string(main->taskID()); }, "role/get", nullptr,
         "{}", [&] { main->taskID(1); }},
        {"task_id", Kind::Count, "5", [&] { return std::to_string(main->taskID()); }, "role/get", "guide", "{}",
         [&] { main->taskID(1); }},
        {"task_feed", Kind::Object, nullptr, [] { return std::string(); }},
        {"task_completes", Kind::List, "[777]", [&] { return std::to_string(main->taskID()); }, "tasks/submit", nullptr, "{}",
         [&] { main->taskID(777); }},
        {"has_complete_task", Kind::Flag, "1", [&] { return std::to_string(main->taskID()); }, "tasks/submit", nullptr, "{}",
         [&] { main->taskID(1); }},
        {"cd", Kind::Object, R"({"trade":{"tokens":4}})",
         [&] { return cd->exchange() ? std::to_string(cd->exchange()->tokens) : "none"; }, "role/get", nullptr, "{}",
         [&] { game::vo::main::CoolDownVO::upDataInstanceByObject(testsupport::json(R"({"trade":{"tokens":1}})"), cd); }},
        // One kind of the cool-downs, named by no field ({} its all-default record).
        {"sailor", Kind::Object, R"({"left_time":40,"tokens":"2"})", [&] { return id(cd->sailor().get()); }, "role/cd", "cd",
         R"({"trade":{"tokens":4}})", [&] { cd->sailor(game::vo::main::CoolDownSimpleVO::getInstanceByObject(testsupport::json("{}"))); }},
        {"harbor", Kind::Record, R"({"harbor_id":3})", [&] { return id(main->harbor().get()); }},
        {"role", Kind::Record, R"({"uid":"r1","nickname":"Ann"})", [&] { return id(main->role().get()); }},
        {"packs", Kind::List, R"([{"pack_id":1,"next_take_time":30},{"pack_id":"2"}])",
         [&] { return id(items->giftListVO->giftList->showList().get()); }},
        {"ship", Kind::Record, R"({"role_ship_id":"s1"})", [&] { return id(main->selectShip().get()); }, "shipyard/ship_buy"},
        {"ship_briefs", Kind::List, R"([{"role_ship_id":"a"},{"role_ship_id":"b","level":"4"}])", [&] { return id(main->ships().get()); }},
        {"formation", Kind::Record, R"({"formation_id":2})", [&] { return id(items->equipsItemList->formation().get()); },
         "items/getequips"},
        {"ships", Kind::List, R"([{"role_ship_id":"s1"}])", [&] { return id(items->equipsItemList->ships().get()); },
         "items/getequips"},
        {"equipments", Kind::List, R"([{"role_item_id":"e"}])", [&] { return id(main->equipments().get()); }},
        {"addicted", Kind::Object, R"({"yield":50})", [&] { return id(main->fcm().get()); }},
        {"boss", Kind::Record, R"({"boss_id":4})",
         [&] { return id(game::model::BossModelLocator::getInstance()->bossBattleVO->bossVO().get()); }, "harbor/boss_info"},
        {"bulletin", Kind::Object, R"({"remain_seconds":5,"bulletins":[]})",
         [&] { return id(MainModelLocator::getInstance()->chatNewVO->bulletin().get()); }},
        {"notifies", Kind::List, nullptr, [] { return std::string(); }},
        {"role_harbors", Kind::List, R"([{"harbor_id":4}])", [&] { return id(main->role_harbors().get()); }},
        {"uncharted", Kind::Record, R"({"uncharted_id":3})", [&] { return id(main->uncharted.get()); }},
        {"rewards", Kind::Object, R"({"changes":[]})", [&] { return id(main->getUnchartedTotalReward().get()); }, "role/get",
         "uncharted", R"({"uncharted_id":3})"},
        {"bonus_max", Kind::Object, R"({"changes":[]})", [&] { return id(main->unchartedBonus().get()); }, "role/get",
         "uncharted", R"({"uncharted_id":3})"},
        {"bonus_min", Kind::Object, R"({"changes":[]})", [&] { return id(main->unchartedBonusMin.get()); }, "role/get",
         "uncharted", R"({"uncharted_id":3})"},
        {"online_rewards", Kind::List, R"([{"chest_id":1}])", [&] { return id(assistent->onlineRewards().get()); }},
        {"invite_rewards", Kind::List, R"([{"chest_id":1}])", [&] { return id(assistent->inviteRewards().get()); }},
        {"auto_trades", Kind::Object, R"({"trades":[]})", [&] { return id(main->tradesVO().get()); }, "role/get", nullptr,
         "{}", keepHarbourList},
        {"trades", Kind::List, R"([{"purchase_harbor_id":3,"sell_harbor_id":4}])", [&] { return id(main->tradesVO().get()); }, "role/get", "auto_trades", "{}",
         keepHarbourList},
        {"valid_trades", Kind::List, R"([{"purchase_harbor_id":3,"sell_harbor_id":4}])", [&] { return id(main->validTradesVO().get()); }, "role/get", "auto_trades", "{}",
         keepHarbourList},
        {"role_activity", Kind::Record, R"({"today_activity":3})", [&] { return id(assistent->roleActivityVO().get()); }},
        {"games", Kind::List, R"([{"game_id":1},{"game_id":"2"}])", [&] { return id(main->worldGameHashMap().get()); }},
        {"uiconfig", Kind::Object, R"({"shows":[1],"activations":[2]})", [&] { return id(features->shows.get()); }},
        {"shows", Kind::List, "[5]", [&] { return id(features->shows.get()); }, "role/get", "uiconfig"},
        {"activations", Kind::List, "[6]", [&] { return id(features->activations.get()); }, "role/get", "uiconfig"},
        // A voyage's found harbours raise the new-harbour panel's flag.
        {"harbors", Kind::Ids, "[12]", [] { return std::to_string(game::common::Common::IS_SHOW_NEW_HARBOR_PANEL()); },
         "discover/sail", nullptr, "{}", [] { game::common::Common::IS_SHOW_NEW_HARBOR_PANEL() = false; }},
        // An arrival's harbour list becomes the kept one's.
        {"harbors", Kind::List, R"([{"harbor_id":3},{"harbor_id":4}])", keptHarbours, "navigate/sail", nullptr, R"({"harbor":{"harbor_id":3}})",
         keepHarbourList},
    };
    // Builds the reply around one value. A top-level key goes into base beside the action. A
    // nested one goes into base, and the result is hung under outer: "sailor" gives
    // {"action":"role/cd","cd":{"trade":{"tokens":4},"sailor":value}}.
    const auto send = [&](const Key& k, const char* value) {
        rt::Value reply = testsupport::json(k.outer ? "{}" : k.base);
        reply.as<rt::DynObject>()->set(u"action", rt::Value(rt::String::fromUtf8(k.action)));
        rt::Value holder = k.outer ? testsupport::json(k.base) : reply;
        holder.as<rt::DynObject>()->set(rt::String::fromUtf8(k.key), testsupport::json(value));
        if (k.outer) reply.as<rt::DynObject>()->set(rt::String::fromUtf8(k.outer), holder);
        game::mvc::control::MvcEventDispatcher::dispatchEvent(u"main", rt::make<game::events::common::UpdateEvent>(reply));
        advance(10);  // the feature switches
    };
    // The step failures a send logged (the route lists are the kept harbour list's to read).
    const auto failuresOf = [](const testsupport::TraceRecorder& trace) {
        // Lines of these two owners that do not report a failed step are passed over, since
        // ordinary log lines say nothing about a refusal.
        std::vector<std::string> failures;
        for (const char* owner : {"UpdateCommand", "DiscoverGetHarborsCommand"})
            for (const auto& line : trace.tagged(owner))
                if (line.text.find("step failed") != std::string::npos) failures.push_back(line.text);
        return failures;
    };
    // A list's rows as an object keyed by index, the first at 0 and the others after a gap:
    // [a, b] as {"2": b, "0": a}.
    const auto indexKeyed = [](const char* list) {
        const auto rows = testsupport::json(list).as<rt::Array>();
        std::string out = "{";
        // Walks from the last row to the first. The condition tests i before lowering it, so the
        // unsigned counter stops at 0 without wrapping. Row 0 keeps the key 0, row 1 gets 2, and
        // the comma is left out after row 0, which is written last.
        for (std::size_t i = rows->length(); i-- > 0;)
            out += "\"" + std::to_string(i == 0 ? 0 : i + 1) + "\":" + rt::JSON::stringify(rows->get(i)).toUtf8() + (i ? "," : "");
        return out + "}";
    };
    // The whole table is run with the build flag set either way, because both builds must read the
    // same forms.
    for (const bool app : {true, false}) {
        game::common::AppConfig::isApp() = app;
        SCOPED_TRACE(app ? "the app build" : "the web build");
        for (const Key& k : keys) {
            // "harbors" is in the table twice, as found ids under discover/sail and as harbour
            // records under navigate/sail. The maps are keyed by name alone, so this flag gives
            // the junk rows to the second and the extra forms to the first.
            const bool navigateHarbours = std::string(k.key) == "harbors" && k.kind == Kind::List;
            std::vector<const char*> refused = wrong.at(k.kind);
            if (const auto own = junk.find(k.key); own != junk.end() && (std::string(k.key) != "harbors" || navigateHarbours))
                refused.insert(refused.end(), own->second.begin(), own->second.end());
            for (const char* value : refused) {
                // A form of its kind the key's reader reads (null for no calendar) is no junk.
                if (const auto own = forms.find(k.key); own != forms.end() &&
                    std::ranges::any_of(own->second, [&](const Form& f) { return std::string(f.value) == value; }))
                    continue;
                SCOPED_TRACE(std::string(k.outer ? k.outer + std::string(".") : "") + k.key + " as " + value);
                // The state is prepared before the old value is read, and the recorder is made
                // after both, so the comparison and the log cover just the send.
                k.prepare();
                const std::string before = k.held();
                testsupport::TraceRecorder trace;
                send(k, value);
                EXPECT_EQ(k.held(), before) << "kept";
                const std::vector<std::string> failures = failuresOf(trace);
                // Exactly one failure is asked for, and the assertion is fatal because the next
                // lines read the first entry.
                ASSERT_EQ(failures.size(), 1u);
                // The key is looked for in quotes and followed by a colon, so a message that only
                // mentions it elsewhere does not count.
                EXPECT_NE(failures[0].find(std::string("\"") + k.key + "\": "), std::string::npos) << failures[0];
                EXPECT_NE(failures[0].find(k.action), std::string::npos) << failures[0];
            }
            std::vector<Form> accepted;
            if (k.good) accepted.push_back({k.good, true});
            // [] stands for an object without fields. It is accepted for each Object key, but
            // whether the model's object is replaced depends on the key.
            if (k.kind == Kind::Object) accepted.push_back({"[]", emptyReplaces.contains(k.key)});
            // {} stands for an empty list. For an arrival's harbours it becomes the kept list,
            // while the ids of a voyage's find, being none, leave the panel's flag down.
            if (k.kind == Kind::List || k.kind == Kind::Ids) accepted.push_back({"{}", emptyReplaces.contains(k.key) || navigateHarbours});
            std::vector<std::string> keyed;  // the texts the forms point into
            // An empty good list has no rows to key by index, and {} has been added for it
            // already.
            if (k.good && (k.kind == Kind::List) && std::string(k.good) != "[]") keyed.push_back(indexKeyed(k.good));
            // The forms hold plain pointers into these strings. That works because keyed is not
            // changed any more once the pointers are taken, and it lives until the end of this
            // key's pass.
            for (const std::string& value : keyed) accepted.push_back({value.c_str(), true});
            if (const auto own = forms.find(k.key); own != forms.end() && (std::string(k.key) != "harbors" || !navigateHarbours))
                accepted.insert(accepted.end(), own->second.begin(), own->second.end());
            for (const Form& form : accepted) {
                SCOPED_TRACE(std::string(k.outer ? k.outer + std::string(".") : "") + k.key + " as " + form.value);
                k.prepare();
                const std::string before = k.held();
                testsupport::TraceRecorder trace;
                send(k, form.value);
                // An accepted form must not log a failure at all, even when it changes nothing.
                EXPECT_EQ(failuresOf(trace), std::vector<std::string>{});
                if (form.replaces) EXPECT_NE(k.held(), before) << "applied";
                else EXPECT_EQ(k.held(), before) << "nothing to apply";
            }
        }
    }
    // The flag is static and outlasts the test, so it is put back after the web pass.
    game::common::AppConfig::isApp() = true;
}

// What the forms of a key are read as: an empty reward list clears the run's total reward, a
// fleet written as an object keyed by index replaces the fleet in index order, a role with its
// figures as text keeps them, a truth value completes the guide's task; a role or a harbour
// without its naming field keeps the one held.
TEST_F(UpdateCommandModelsTest, TheFormsOfAKeyAreReadAsTheListsAndRecordsTheyStandFor) {
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    reply(R"({"action":"uncharted/enter","uncharted":{"uncharted_id":3,
              "rewards":{"changes":[{"type":"coins","value":500}]}}})");
    ASSERT_TRUE(main->getUnchartedTotalReward());
    // Holding on to the first reward keeps the object alive, so the inequality below compares two
    // objects that exist at the same time.
    const auto earned = main->getUnchartedTotalReward();
    reply(R"({"action":"uncharted/enter","uncharted":{"uncharted_id":3,"rewards":[]}})");
    ASSERT_TRUE(main->getUnchartedTotalReward());
    EXPECT_NE(main->getUnchartedTotalReward(), earned) << "the previous run's reward is gone";

    reply(R"({"action":"role/get","ship_briefs":[{"role_ship_id":"a"},{"role_ship_id":"b"},{"role_ship_id":"c"}]})");
    // The earlier fleet was a, b and c. The new one is smaller and shares no id with it, so
    // anything left over from the old fleet would show.
    reply(R"({"action":"role/get","ship_briefs":{"3":{"role_ship_id":"y","slot":1},"1":{"role_ship_id":"x","slot":2}}})");
    std::vector<std::string> fleet;
    for (int i = 0; i < main->ships()->length(); ++i)
        fleet.push_back(main->ships()->getValueByIndex(i).as<game::vo::shipyard::ShipSimpleVO>()->role_ship_id.toUtf8());
    // Sorted by name before the comparison, so this asks which ships are in the fleet and not in
    // what order.
    std::ranges::sort(fleet);
    EXPECT_EQ(fleet, (std::vector<std::string>{"x", "y"})) << "the fleet is the two ships sent";

    reply(R"({"action":"role/get","role":{"uid":"r1","level":"35","coins":"12000"},"harbor":{"harbor_id":"28","region_id":2}})");
    ASSERT_TRUE(main->role());
    EXPECT_EQ(main->role()->level, 35u);
    EXPECT_EQ(main->role()->coins, 12000);
    ASSERT_TRUE(main->harbor());
    EXPECT_EQ(main->harbor()->harbor_id, 28u);
    for (const char* junk : {"{}", R"({"bogus":1})", "[]"}) {
        // The same junk goes under both keys of one reply, so the role and the harbour are refused
        // side by side and each has to keep what it held.
        reply((std::string(R"({"action":"role/get","role":)") + junk + R"(,"harbor":)" + junk + "}").c_str());
        EXPECT_EQ(main->role()->level, 35u) << junk;
        EXPECT_EQ(main->role()->coins, 12000) << junk;
        EXPECT_EQ(main->harbor()->harbor_id, 28u) << junk;
        EXPECT_EQ(main->harbor()->region_id, 2u) << junk;
    }

    main->taskID(5);
    reply(R"({"action":"tasks/submit","has_complete_task":true})");
    EXPECT_EQ(main->taskID(), -1);
    // 2147483647 is the largest value a signed 32-bit id can hold, and it is accepted here as
    // text.
    reply(R"({"action":"role/get","guide":{"task_id":"2147483647"}})");
    EXPECT_EQ(main->taskID(), 2147483647);
    // 4294967295 does not fit a signed 32-bit id. Cut down to 32 bits it would turn into -1, the
    // value the model uses for a completed task, so it has to be refused before any conversion.
    reply(R"({"action":"role/get","guide":{"task_id":4294967295}})");
    EXPECT_EQ(main->taskID(), 2147483647) << "no task id: the task held stays";
}

TEST_F(UpdateCommandModelsTest, GiftPacksFillTheItemModel) {
    auto& items = game::model::ItemModelLocator::getInstance();
    // The three packs differ in both figures. Pack 2 has the smallest next_take_time, 10, and 0
    // online seconds, and it is the one that ends up selected, though it is sent second.
    reply(R"({"action":"items/gifts","packs":[{"pack_id":1,"next_take_time":30,"online_seconds":5},
                                              {"pack_id":2,"next_take_time":10,"online_seconds":0},
                                              {"pack_id":3,"next_take_time":20,"online_seconds":8}]})");
    auto shown = items->giftListVO->giftList->showList();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->length(), 1);
    ASSERT_TRUE(items->giftListVO->selestGiftSimpleVO());
    // The reply gives the id as the number 2, and the record keeps it as text.
    EXPECT_EQ(items->giftListVO->selestGiftSimpleVO()->pack_id, u"2");
    EXPECT_NE(shown->getValueByIndex(0).as<game::vo::item::GiftSimpleVO>(), items->giftListVO->selestGiftSimpleVO())
        << "the selected gift is the one of the second build";
}

TEST_F(UpdateCommandModelsTest, APlayTimeStateThatIsNoObjectKeepsTheHeldOne) {
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    reply(R"({"action":"login/idcard","addicted":{"yield":50,"game_time":30,"notify":true}})");
    const auto held = main->fcm();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->yield, 50u);
    EXPECT_TRUE(held->notify);
    // The list here has entries on purpose: an empty one would be read as an object without fields
    // and would replace the state held.
    for (const char* bad : {R"("yes")", "7", "[1,2]", "null"}) {
        reply((std::string(R"({"action":"login/idcard","addicted":)") + bad + "}").c_str());
        EXPECT_EQ(main->fcm(), held) << bad;
    }
}

TEST_F(UpdateCommandModelsTest, ABulletinBlockWithoutItsListKeepsTheHeldOne) {
    const auto& chat = game::model::MainModelLocator::getInstance()->chatNewVO;
    reply(R"({"action":"login/getlogininfo","bulletin":{"remain_seconds":5,"bulletins":[{"text":"a"},{"text":"b"}]}})");
    const auto held = chat->bulletin();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->remain_seconds, 5u);
    EXPECT_EQ(held->bulletins->length(), 2);
    // The block needs its list of bulletins. {"remain_seconds":3} is refused as a whole, so the
    // held 5 is not updated on its own.
    for (const char* bad : {R"({"remain_seconds":3})", R"({"bulletins":"x"})", R"("yes")", "7", "[1,2]", "null"}) {
        reply((std::string(R"({"action":"login/getlogininfo","bulletin":)") + bad + "}").c_str());
        EXPECT_EQ(chat->bulletin(), held) << bad;
    }
    reply(R"({"action":"login/getlogininfo","bulletin":{"remain_seconds":3,"bulletins":[]}})");
    ASSERT_NE(chat->bulletin(), held) << "an empty list is a block without bulletins";
    EXPECT_EQ(chat->bulletin()->bulletins->length(), 0);
}

TEST_F(UpdateCommandModelsTest, TheEquipmentReplySetsTheFormationAndTheShips) {
    // The last case sends both keys under another action of the same module, and neither may be
    // stored.
    struct Case { const char* reply; bool formation; bool ships; };
    for (const Case& c : std::vector<Case>{
             {R"({"action":"items/getequips","formation":{"formation_id":2}})", true, false},
             {R"({"action":"items/getequips","ships":[{"role_ship_id":"s1"}]})", false, true},
             {R"({"action":"items/other","formation":{"formation_id":2},"ships":[{"role_ship_id":"s1"}]})", false,
              false}}) {
        auto& equips = game::model::ItemModelLocator::getInstance()->equipsItemList;
        // Both members are emptied before each case, since the item model is shared and the case
        // before may have filled them.
        equips->formation(nullptr);
        equips->ships(nullptr);
        reply(c.reply);
        // The double negation turns the reference into a bool, so it can be compared with the
        // expected flag.
        EXPECT_EQ(!!equips->formation(), c.formation) << c.reply;
        EXPECT_EQ(!!equips->ships(), c.ships) << c.reply;
        if (equips->ships()) {
            EXPECT_EQ(equips->ships()->length(), 1);
        }
    }
}

TEST_F(UpdateCommandModelsTest, AssistantRewardsAndTheBossReachTheirModels) {
    auto& assistent = game::model::AssistentModelLocator::getInstance()->assistentVO;
    reply(R"({"action":"a/b","online_rewards":[{"chest_id":1},{"chest_id":2}],"role_activity":{"today_activity":3}})");
    ASSERT_TRUE(assistent->onlineRewards());
    EXPECT_EQ(assistent->onlineRewards()->length(), 2);
    // Checked before any reply carries invite_rewards: a missing key must leave the member null
    // and not fill it with an empty list.
    EXPECT_FALSE(assistent->inviteRewards()) << "only the keys present";
    ASSERT_TRUE(assistent->roleActivityVO());
    EXPECT_EQ(assistent->roleActivityVO()->today_activity, 3u);

    // An attack's boss still alive waits for the playback, a killed one is the boss at once; a
    // life that is no number is neither (the boss held stays, nothing waits). Other replies
    // store their boss whatever its life.
    auto& battle = game::model::BossModelLocator::getInstance()->bossBattleVO;
    // Parked: the boss's data waits in bossDataTempData and the boss held stays. Stored: the boss
    // held is replaced. Kept: neither happens. The last two checks of the loop tell the three
    // apart.
    enum class Boss { Parked, Stored, Kept };
    struct Case { const char* action; const char* life; Boss boss; };
    // A life given as text counts by its number: "3" is alive and waits, and " 0 " is dead and
    // stored, blanks and all. Empty or blank text is not taken as 0, which would pass for a killed
    // boss.
    const std::vector<Case> cases = {
        {"harbor/attack_boss", "5", Boss::Parked},
        {"harbor/attack_boss", "0", Boss::Stored},
        {"harbor/attack_boss", R"("3")", Boss::Parked},
        {"harbor/attack_boss", R"(" 0 ")", Boss::Stored},
        {"harbor/attack_boss", R"("")", Boss::Kept},
        {"harbor/attack_boss", R"("  ")", Boss::Kept},
        {"harbor/attack_boss", "false", Boss::Kept},
        {"harbor/attack_boss", "[]", Boss::Kept},
        {"harbor/attack_boss", "null", Boss::Kept},
        {"harbor/attack_boss", nullptr, Boss::Kept},   // no life key
        {"harbor/attack_boss", "NaN", Boss::Kept},     // set as a number after parsing
        {"harbor/attack_boss", R"("lots")", Boss::Kept},
        {"harbor/boss_info", "5", Boss::Stored},
        {"harbor/boss_info", R"("")", Boss::Stored},
    };
    // One known boss is put back before each case, so any stored boss is seen as a different
    // object.
    const auto held = rt::make<game::vo::boss::BossVO>();
    for (const Case& c : cases) {
        const std::string life = c.life ? c.life : "missing";
        rt::Value boss = testsupport::json(R"({"boss_id":4})");
        // JSON has no way to write NaN, so it is set on the parsed object directly. It is a number
        // by type, yet neither zero nor above it, and has to be treated like a missing life.
        if (life == "NaN") boss.as<rt::DynObject>()->set(u"life", rt::Value(std::nan("")));
        else if (c.life) boss.as<rt::DynObject>()->set(u"life", testsupport::json(c.life));
        rt::Value state = testsupport::json(std::string(R"({"action":")") + c.action + R"("})");
        state.as<rt::DynObject>()->set(u"boss", boss);
        // The parked data is cleared along with the boss, because one left from the case before
        // would look like a boss parked by this one.
        battle->bossDataTempData = rt::null;
        battle->bossVO(held);
        game::mvc::control::MvcEventDispatcher::dispatchEvent(u"main",
                                                              rt::make<game::events::common::UpdateEvent>(state));
        // The parked value is the reply's object as received, not yet a boss record, so its type
        // is enough to tell whether something waits.
        EXPECT_EQ(battle->bossDataTempData.is<rt::DynObject>(), c.boss == Boss::Parked) << c.action << " " << life;
        EXPECT_EQ(battle->bossVO() != held, c.boss == Boss::Stored) << c.action << " " << life;
    }
}

}  // namespace updatetest
