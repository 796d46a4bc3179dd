// The formation, ship information and dock requests against the scripted game server: what
// each sends on which channel, and what its result leaves in the models.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/controls/DockController.h"
#include "game/controls/FleetController.h"
#include "game/events/dock/DockSupplyEvent.h"
#include "game/events/dock/GetDockSupplyEvent.h"
#include "game/events/fleet/FleetGetShipInfoEvent.h"
#include "game/events/fleet/FormationEvent.h"
#include "game/events/fleet/SetFormationEvent.h"
#include "game/model/DockModelLocator.h"
#include "game/model/FleetModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/fleet/formation/FormationTab.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/utils/bind/DataChangeEvent.h"
#include "game/vo/fleet/DockInfoVO.h"
#include "game/vo/fleet/FormationSimpleVO.h"
#include "game/vo/fleet/FormationVO.h"
#include "game/vo/fleet/SlotSetVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "support/GameServerFixture.h"
#include "support/Json.h"
#include "support/JsonResource.h"

namespace {

using game::module::fleet::formation::FormationTab;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using testsupport::GameReply;

// Sends the fleet and dock events through the dispatcher and checks the JSON that goes out and
// what each reply leaves in the models. The fixture wires the client, puts empty static tables in
// place and installs the two controllers; exchange then scripts one reply, dispatches one event
// and waits until that reply has been handled. The assertions read the fleet, main and dock
// models, which are shared singletons, so a listener added to one is removed before its test ends.
// idsOf flattens a ship map to one string, so that order and membership are compared together.
std::string idsOf(const rt::Ref<game::utils::HashMap>& ships) {
    if (!ships) return "null";
    std::string out;
    for (int i = 0; i < ships->length(); ++i) {
        auto s = ships->getValueByIndex(i).as<game::vo::shipyard::ShipSimpleVO>();
        out += (i ? "," : "") + (s ? s->role_ship_id.toUtf8() : std::string("?"));
    }
    return out;
}

class FleetCommandsTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        auto res = testsupport::JsonResource::install();
        // The loop puts an empty list in place of each of these three tables, so the ships and
        // formations the tests see come from the reply's own JSON and not from static rows.
        for (const char16_t* table : {u"ShipsStaticData", u"FormationsStaticData", u"SkillsStaticData"})
            res->json[table] = testsupport::json("[]");
        game::mvc::control::FrontController::install<game::controls::FleetController>();
        game::mvc::control::FrontController::install<game::controls::DockController>();
    }
    // The reply has to be scripted before the event is dispatched, because the request may reach
    // the server at once. The wait is for a running total, not for one more call: the first
    // exchange of a test waits for 1 reply, the second for 2. A failed ASSERT leaves only this
    // helper; the calling test goes on to its next line.
    void exchange(const char16_t* channel, const std::string& action, const GameReply& r, const rt::Ref<MvcEvent>& e) {
        replyTo(action, r);
        MvcEventDispatcher::dispatchEvent(channel, e);
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action;
    }
    // Replies awaited so far in this test. gtest builds a new fixture object for each test, so the
    // count starts at 0 again; a request that is answered outside exchange would put it out of
    // step.
    std::size_t handled = 0;
};

TEST_F(FleetCommandsTest, TheFormationReplySetsTheFormationsAndTheSortedShips) {
    const auto& vo = game::model::FleetModelLocator::getInstance()->formationVO;
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    std::vector<std::string> heard;
    // Each entry joins the changed property's name with the formation id held at that moment, so
    // the list records not just which notification came but what was already written when it came.
    vo->addEventListener(game::utils::bind::DataChangeEvent::CHANGE, this, u"l", [&](rt::Event& e) {
        heard.push_back(static_cast<game::utils::bind::DataChangeEvent&>(e).valueName.toUtf8() + "@" + std::to_string(vo->formation_id));
    });
    exchange(game::common::Constants::MN_FLEET, "fleet/formation",
             GameReply().raw("formation_id", "7").raw("formations", R"([{"formation_id": 7, "slots": [{"slot": 1, "open": "true"}]}])")
                 .raw("ship_briefs", R"([{"role_ship_id": "a", "level": 9},
                                         {"role_ship_id": "b", "slot": 2},
                                         {"role_ship_id": "c", "slot": 1, "route_id": 4, "rare": 2},
                                         {"role_ship_id": "d", "slot": 1, "route_id": 3, "rare": 10}])"),
             rt::make<game::events::fleet::FormationEvent>());
    EXPECT_EQ(sentParameters(), "{}");
    EXPECT_EQ(vo->formation_id, 7u);
    ASSERT_EQ(vo->formationList()->length(), 1);
    // The 7 after the @ shows that formation_id is set before the list is assigned, so a listener
    // that redraws on formationList can already rely on the new id. The id itself raises no entry
    // of its own.
    EXPECT_EQ(heard, (std::vector<std::string>{"formationList@7"}));
    // The reply's order was a, b, c, d. Slot 2 comes first (b), then the two ships of slot 1,
    // where d with route 3 and rare 10 stands before c with route 4 and rare 2, and a, which has
    // no slot, comes last.
    EXPECT_EQ(idsOf(FormationTab::tempData()), "b,d,c,a");
    EXPECT_EQ(idsOf(main->ships()), "b,d,c,a");
    // The tab's working copy and the fleet have the same order but are two map objects, so the tab
    // can rearrange its own map without moving ships in the main model.
    EXPECT_NE(FormationTab::tempData().get(), main->ships().get());

    // The common update's copies of the same briefs: the start and the working copy.
    EXPECT_EQ(idsOf(FormationTab::startData()), "a,b,c,d");
    // Empty briefs, formations of the wrong shape and a null formation leave the model; the
    // working copy is the common update's copy of the (empty) briefs, not the command's.
    const auto ships = main->ships();
    // These references are held by value, which keeps the old objects alive. Comparing addresses
    // after the next reply then proves that the map and the list were not replaced, even by equal
    // ones.
    const auto list = vo->formationList();
    exchange(game::common::Constants::MN_FLEET, "fleet/formation",
             GameReply().raw("ship_briefs", "[]").raw("formations", R"({"a": 1})").raw("formation", "null"),
             rt::make<game::events::fleet::FormationEvent>());
    EXPECT_EQ(main->ships().get(), ships.get());
    EXPECT_EQ(idsOf(FormationTab::tempData()), "");
    EXPECT_EQ(vo->formationList().get(), list.get());
    EXPECT_EQ(vo->formation_id, 7u);
    // The listener captures a local vector by reference, so it must not stay on the shared model
    // after the test returns. The same owner and name pair that registered it is used to take it
    // off.
    vo->removeEventListener(game::utils::bind::DataChangeEvent::CHANGE, this, u"l");
}

// The formation's briefs are read as the common update reads them: a list as a server writes it
// gives the fleet its ships; a list with a row that is no ship keeps the fleet held, as the
// common update keeps its working copy.
TEST_F(FleetCommandsTest, TheFormationsBriefsAreReadAsWritten) {
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    struct Case {
        const char* name;
        const char* briefs;
        const char* ships;  // the fleet's ids, sorted; "held": the fleet held stays
    };
    const std::vector<Case> cases = {
        {"an array", R"([{"role_ship_id": "a"}, {"role_ship_id": "b"}])", "a,b"},
        {"keyed in order", R"({"0": {"role_ship_id": "a"}, "1": {"role_ship_id": "b"}})", "a,b"},
        {"keyed reversed", R"({"1": {"role_ship_id": "b"}, "0": {"role_ship_id": "a"}})", "a,b"},
        {"keyed with gaps", R"({"0": {"role_ship_id": "a"}, "9": {"role_ship_id": "c"}, "3": {"role_ship_id": "b"}})", "a,b,c"},
        {"{}", "{}", "held"},
        {"[]", "[]", "held"},
        {"a row without its id", R"([{"role_ship_id": "a"}, {"level": 3}])", "held"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh one-ship fleet is set before each case, so a case that expects the held fleet is
        // compared with a map no earlier reply has touched, and a case that expects new ships
        // cannot pass on those of the case before.
        const auto held = main->getShipsHashMap(testsupport::json(R"([{"role_ship_id": "h"}])"));
        main->ships(held);
        exchange(game::common::Constants::MN_FLEET, "fleet/formation", GameReply().raw("ship_briefs", c.briefs),
                 rt::make<game::events::fleet::FormationEvent>());
        if (std::string(c.ships) == "held") {
            // Address equality means the fleet was left alone, not rebuilt with the same ship. In
            // the last case the valid row a is dropped together with the bad one: a list is taken
            // whole or not at all.
            EXPECT_EQ(main->ships().get(), held.get());
            continue;
        }
        std::vector<std::string> ids;
        for (int i = 0; i < main->ships()->length(); ++i)
            ids.push_back(main->ships()->getValueByIndex(i).as<game::vo::shipyard::ShipSimpleVO>()->role_ship_id.toUtf8());
        // Sorting takes the order out of this check, so the keyed forms are judged by which ships
        // they give. With keys 0, 9 and 3 the three ids join to a,b,c whatever order the fleet
        // holds them in.
        std::ranges::sort(ids);
        std::string joined;
        for (const auto& id : ids) joined += (joined.empty() ? "" : ",") + id;
        EXPECT_EQ(joined, c.ships);
        // Here the ids are not sorted, so the working copy has to agree with the fleet in order as
        // well as in content.
        EXPECT_EQ(idsOf(FormationTab::tempData()), idsOf(main->ships())) << "the working copy of the same ships";
    }
}

TEST_F(FleetCommandsTest, SettingTheFormationSendsItsIdAndPlacements) {
    auto slots = rt::make<rt::Array>();
    exchange(game::common::Constants::MN_FLEET, "fleet/set_formation", GameReply(),
             rt::make<game::events::fleet::SetFormationEvent>(4, slots));
    EXPECT_EQ(sentParameters(), R"({"formation_id":4,"slots":[]})");
    // The same array is filled only after the first exchange has finished, so the empty list above
    // was already sent when these entries are added.
    slots->push(rt::Value(rt::make<game::vo::fleet::SlotSetVO>(5, u"s1")));
    slots->push(rt::Value(rt::make<game::vo::fleet::SlotSetVO>(1, u"s2")));
    exchange(game::common::Constants::MN_FLEET, "fleet/set_formation", GameReply(),
             rt::make<game::events::fleet::SetFormationEvent>(4, slots));
    // The placements go out in the order they were pushed, slot 5 before slot 1; nothing sorts
    // them by slot on the way.
    EXPECT_EQ(sentParameters(), R"({"formation_id":4,"slots":[{"slot":5,"role_ship_id":"s1"},{"slot":1,"role_ship_id":"s2"}]})");
}

TEST_F(FleetCommandsTest, AFormationEventOnMainReachesNothing) {
    // A reply is scripted although none should be needed: if the event did start a request, it
    // would be answered and show up among the handled replies. exchange cannot be used here, as it
    // would wait for a reply that does not come.
    replyTo("fleet/set_formation", GameReply());
    MvcEventDispatcher::dispatchEvent(game::common::Constants::MAIN, rt::make<game::events::fleet::SetFormationEvent>(4));
    settle();
    EXPECT_TRUE(callsNamed("reply").empty());
}

TEST_F(FleetCommandsTest, TheShipInformationBecomesTheSelectedShip) {
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    exchange(game::common::Constants::MAIN, "fleet/get_info", GameReply().raw("ship", R"({"role_ship_id": "s9", "title": "Swift"})"),
             rt::make<game::events::fleet::FleetGetShipInfoEvent>(u"s9"));
    EXPECT_EQ(sentParameters(), R"({"role_ship_id":"s9"})");
    ASSERT_TRUE(main->selectShip());
    EXPECT_EQ(main->selectShip()->role_ship_id.toUtf8(), "s9");
    auto chatShip = game::module::gameUI::chatnew::ChatNew::getInstance()->chatItemData().as<game::vo::shipyard::ShipSimpleVO>();
    ASSERT_TRUE(chatShip);
    // The chat window gets a ship object of its own, so the selected ship and the chat's ship can
    // change independently.
    EXPECT_NE(chatShip.get(), main->selectShip().get());
    const auto selected = main->selectShip();
    // Two replies that must not touch the selection: one succeeds but carries no ship, the other
    // carries ship x together with an error. The address check below covers both at once.
    exchange(game::common::Constants::MAIN, "fleet/get_info", GameReply(), rt::make<game::events::fleet::FleetGetShipInfoEvent>(u"s9"));
    exchange(game::common::Constants::MAIN, "fleet/get_info", GameReply().raw("ship", R"({"role_ship_id": "x"})").error("E", "TIP"),
             rt::make<game::events::fleet::FleetGetShipInfoEvent>(u"x"));
    EXPECT_EQ(main->selectShip().get(), selected.get());
}

TEST_F(FleetCommandsTest, TheDockOfferSetsItsSixFieldsCoinsBeforeSupplies) {
    const auto& info = game::model::DockModelLocator::getInstance()->dockInfo;
    std::vector<std::string> heard;
    info->addEventListener(game::utils::bind::DataChangeEvent::CHANGE, this, u"l", [&](rt::Event& e) {
        heard.push_back(static_cast<game::utils::bind::DataChangeEvent&>(e).valueName.toUtf8() + "@" +
                        std::to_string(info->skill2_level));
    });
    const GameReply offer = GameReply().raw("skill_id", "5").raw("skill_level", "3").raw("skill2_id", "7").raw("skill2_level", "1")
                                .raw("coins", "1200").raw("supplies", "40");
    exchange(game::common::Constants::MAIN, "dock/supply_dialog", offer, rt::make<game::events::dock::GetDockSupplyEvent>());
    EXPECT_EQ(sentParameters(), "{}");
    // skill2_level is already 1 when coins reports its change, so a listener on coins sees the new
    // skill values. Only coins and supplies notify; the four skill fields are written silently.
    EXPECT_EQ(heard, (std::vector<std::string>{"coins@1", "supplies@1"}));
    EXPECT_EQ(info->skill1_id, 5u);
    EXPECT_EQ(info->skill1_level, 3u);
    EXPECT_EQ(info->skill2_id, 7u);
    EXPECT_EQ(info->coins(), 1200u);
    EXPECT_EQ(info->supplies(), 40u);
    heard.clear();
    exchange(game::common::Constants::MAIN, "dock/supply_dialog", offer, rt::make<game::events::dock::GetDockSupplyEvent>());
    // The second, identical offer assigns the same coins and supplies, and assigning an equal
    // value raises no change event.
    EXPECT_TRUE(heard.empty());
    exchange(game::common::Constants::MAIN, "dock/supply_dialog", GameReply().raw("supplies", "40"),
             rt::make<game::events::dock::GetDockSupplyEvent>());
    // Keys the reply leaves out are set to 0 rather than kept: coins falls from 1200 to 0 and the
    // first skill's id from 5 to 0.
    EXPECT_EQ(info->coins(), 0u);
    EXPECT_EQ(info->skill1_id, 0u);
    info->removeEventListener(game::utils::bind::DataChangeEvent::CHANGE, this, u"l");
}

TEST_F(FleetCommandsTest, LoadingSuppliesSendsTheTwoFlags) {
    // The one argument sets auto_cd; auto_token is left at its default, which is true.
    auto e = rt::make<game::events::dock::DockSupplyEvent>(false);
    EXPECT_FALSE(e->auto_cd);
    EXPECT_TRUE(e->auto_token);
    exchange(game::common::Constants::MAIN, "dock/supplies", GameReply(), e);
    EXPECT_EQ(sentParameters(), R"({"auto_cd":false,"auto_token":true})");
}

}  // namespace
