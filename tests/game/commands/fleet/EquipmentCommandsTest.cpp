// The equipment, ship and captain requests against the scripted game server: what each sends,
// and what its result leaves in the ships, the selected ship, the spares and the partner map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/controls/FleetController.h"
#include "game/events/fleet/FleetPutOnPartnerEvent.h"
#include "game/events/fleet/FleetTakeOffPartnerEvent.h"
#include "game/events/fleet/equipment/AutoPutOnBestEquipmentEvent.h"
#include "game/events/fleet/equipment/EquipmentsEvent.h"
#include "game/events/fleet/equipment/GetShipEvent.h"
#include "game/events/fleet/equipment/PutOnEquipmentEvent.h"
#include "game/events/fleet/equipment/TakeOffAllEquipmentEvent.h"
#include "game/events/fleet/equipment/TakeOffEquipmentEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/PartnersModelLocator.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/Service.h"
#include "game/utils/HashMap.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "support/GameServerFixture.h"
#include "support/Json.h"
#include "support/JsonResource.h"

namespace {

using game::common::Constants;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using game::utils::HashMap;
using game::vo::fleet::EquipmentRoleSimpleVO;
using game::vo::partners::PartnerSimpleVO;
using game::vo::shipyard::ShipSimpleVO;
using testsupport::GameReply;
namespace eq = game::events::fleet::equipment;

// "id" or "id@ship" per entry, for spares and partners; ship ids for ships.
std::string listOf(const rt::Ref<HashMap>& map) {
    // A missing map prints as "null" and an empty one as "", so an expectation can tell the two
    // apart.
    if (!map) return "null";
    std::string out;
    for (int i = 0; i < map->length(); ++i) {
        const rt::Value v = map->getValueByIndex(i);
        // An entry that is none of the three types prints as "?", so it shows up in the text
        // instead of shortening the list.
        std::string s = "?";
        // A ship id of "0" and an empty one both count as being on no ship and print no suffix. An
        // item w1 whose role_ship_id is s1 prints as "w1@s1", a spare without one as "x1". The
        // map's own order is kept, so expectations check position as well as content.
        if (auto e = v.as<EquipmentRoleSimpleVO>()) s = e->role_item_id.toUtf8() + (e->role_ship_id == u"0" || e->role_ship_id.isEmpty() ? "" : "@" + e->role_ship_id.toUtf8());
        else if (auto p = v.as<PartnerSimpleVO>()) s = p->role_partner_id.toUtf8() + (p->role_ship_id == u"0" || p->role_ship_id.isEmpty() ? "" : "@" + p->role_ship_id.toUtf8());
        else if (auto sh = v.as<ShipSimpleVO>()) s = sh->role_ship_id.toUtf8();
        out += (i ? "," : "") + s;
    }
    return out;
}

// Base for the tests below. It supplies a wired client, a known fleet put straight into the
// models, and one helper that runs a request and waits for its reply. Opening the fleet controller
// is left to each test, because one test needs it absent and another works without it.
class EquipmentCommandsTest : public testsupport::GameServerFixture {
protected:
    // The base fixture comes up first and the client is wired on top of it. The static tables are
    // in place before initStaticData() runs, and settle() then lets that work finish before a test
    // starts.
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        auto res = testsupport::JsonResource::install();
        for (const char16_t* table : {u"ShipsStaticData", u"FormationsStaticData", u"SkillsStaticData"})
            res->json[table] = testsupport::json("[]");
        // Every list is empty, so the item ids in these tests have no static entry behind them.
        // What the tests see comes from the seeded models and the replies.
        res->json[u"ItemStaticData"] = testsupport::json(R"({"chests": [], "props": [], "fragments": [], "maps": [],
            "stuffs": [], "designs": [], "spirits": [], "potentials": [], "books": [], "exps": [], "corps": [],
            "equipments": [], "blessings": []})");
        game::common::StaticData::getInstance()->initStaticData();
        settle();
    }
    // Events on MN_FLEET reach no handler until this has run, so tests that dispatch there call it
    // first. GetShipEvent on the MAIN channel works without it.
    void openFleet() { game::mvc::control::FrontController::install<game::controls::FleetController>(); }
    // Looks the model up on each call instead of keeping it. On the result, ships(), equipments()
    // and selectShip() read when called without an argument and assign when given one.
    const rt::Ref<game::vo::main::MainVO>& main() const { return game::model::MainModelLocator::getInstance()->main; }
    const rt::Ref<game::vo::partners::PartnersVO>& partners() const {
        return game::model::PartnersModelLocator::getInstance()->partnersVO;
    }
    // Two ships: s1 wearing w1 (WEAPON) and a1 (ARMOR), s2 bare with captain p1; spares x1, x2.
    void fleet() {
        // Replaces ships, spares and partners with new objects, so calling it again undoes what an
        // earlier case did. It does not set the selected ship; a test that depends on the
        // selection sets it afterwards, from the new list.
        main()->ships(main()->getShipSimpledHashMap(testsupport::json(R"([
            {"role_ship_id": "s1", "level": 10, "equipments": [
                {"role_item_id": "w1", "item_id": 1, "place": "WEAPON", "role_ship_id": "s1"},
                {"role_item_id": "a1", "item_id": 2, "place": "ARMOR", "role_ship_id": "s1"}]},
            {"role_ship_id": "s2", "level": 5, "role_partner_id": "p1", "equipments": [],
             "partner": {"role_partner_id": "p1", "role_ship_id": "s2", "header": "h1"}}])")));
        main()->equipments(main()->getEquipmentsHashMap(testsupport::json(R"([
            {"role_item_id": "x1", "item_id": 1, "place": "WEAPON"}, {"role_item_id": "x2", "item_id": 3, "place": "HEAD"}])")));
        // p1 is absent because it is already captain of s2. p9 is marked as being on s1 although
        // s1 has no captain, which gives the captain cases an entry that belongs to a ship other
        // than the selected one.
        partners()->partnersHashMap(HashMap::getHashMapWithArray<PartnerSimpleVO>(testsupport::json(R"([
            {"role_partner_id": "p2", "role_ship_id": "0"}, {"role_partner_id": "p3", "role_ship_id": "0"},
            {"role_partner_id": "p9", "role_ship_id": "s1"}])")));
    }
    // Runs one request to its end: the reply is set up before the event goes out, then the test
    // waits for the reply to be handled. The ASSERT leaves only this helper, so after a timeout
    // the caller still goes on to its own checks.
    void exchange(const char16_t* channel, const std::string& action, const GameReply& r, const rt::Ref<MvcEvent>& e) {
        replyTo(action, r);
        MvcEventDispatcher::dispatchEvent(channel, e);
        // The wait is for the running total of "reply" calls, not for one more call. The third
        // exchange of a test waits for three, so each exchange must cause exactly one, or later
        // waits end too early or time out.
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action;
    }
    // Number of exchanges so far in this test. GoogleTest builds a new fixture object for each
    // test, so it starts from 0 every time.
    std::size_t handled = 0;
};

// Checks only the outgoing side. A put-on without an item to take off still sends off_equip_id, as
// an empty string, and the captain requests name their fields role_partner_id and off_partner_id.
TEST_F(EquipmentCommandsTest, EachRequestSendsItsFieldsUnderTheirNames) {
    openFleet();
    struct Case {
        // The channel is part of the case because GetShipEvent goes out on MAIN while the others
        // use MN_FLEET.
        const char16_t* channel;
        const char* action;
        rt::Ref<MvcEvent> event;
        // The whole parameter text, so an extra, missing or renamed field fails the case.
        const char* sent;
    } cases[] = {
        {Constants::MN_FLEET, "fleet/equipments", rt::make<eq::EquipmentsEvent>(), "{}"},
        {Constants::MN_FLEET, "fleet/put_on_equipment", rt::make<eq::PutOnEquipmentEvent>(u"s1", u"x1"),
         R"({"role_ship_id":"s1","equip_id":"x1","off_equip_id":""})"},
        {Constants::MN_FLEET, "fleet/put_on_equipment", rt::make<eq::PutOnEquipmentEvent>(u"s1", u"x1", u"w1"),
         R"({"role_ship_id":"s1","equip_id":"x1","off_equip_id":"w1"})"},
        {Constants::MN_FLEET, "fleet/take_off_equipment", rt::make<eq::TakeOffEquipmentEvent>(u"s1", u"w1"),
         R"({"role_ship_id":"s1","off_equip_id":"w1"})"},
        {Constants::MN_FLEET, "fleet/take_off_all", rt::make<eq::TakeOffAllEquipmentEvent>(u"s1"), R"({"role_ship_id":"s1"})"},
        {Constants::MN_FLEET, "fleet/auto_put_on", rt::make<eq::AutoPutOnBestEquipmentEvent>(u"s1"), R"({"role_ship_id":"s1"})"},
        {Constants::MAIN, "fleet/get_ship", rt::make<eq::GetShipEvent>(u"s7"), R"({"role_ship_id":"s7"})"},
        {Constants::MN_FLEET, "fleet/put_on_partner", rt::make<game::events::fleet::FleetPutOnPartnerEvent>(u"s1", u"p2"),
         R"({"role_ship_id":"s1","role_partner_id":"p2"})"},
        {Constants::MN_FLEET, "fleet/take_off_partner", rt::make<game::events::fleet::FleetTakeOffPartnerEvent>(u"s2", u"p1"),
         R"({"role_ship_id":"s2","off_partner_id":"p1"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // The reply is empty and no fleet is seeded, since nothing but the sent parameters is
        // looked at.
        exchange(c.channel, c.action, GameReply(), c.event);
        EXPECT_EQ(sentParameters(), c.sent);
    }
}

TEST_F(EquipmentCommandsTest, FleetEventsBeforeTheWindowExistsReachNothing) {
    // Replies are prepared for the two put-on actions so that a request sent by mistake would be
    // answered and show up as a "reply" call.
    replyTo("fleet/put_on_equipment", GameReply());
    replyTo("fleet/put_on_partner", GameReply());
    MvcEventDispatcher::dispatchEvent(Constants::MN_FLEET, rt::make<eq::PutOnEquipmentEvent>(u"s1", u"x1"));
    MvcEventDispatcher::dispatchEvent(Constants::MN_FLEET, rt::make<game::events::fleet::FleetPutOnPartnerEvent>(u"s1", u"p2"));
    // The ship refresh listens on MAIN, so the same event on MN_FLEET must also go unheard.
    MvcEventDispatcher::dispatchEvent(Constants::MN_FLEET, rt::make<eq::GetShipEvent>(u"s1"));
    // Nothing is expected to arrive, so there is no call to wait for. Settling gives any stray
    // request time to finish before the list of calls is checked for emptiness.
    settle();
    EXPECT_TRUE(callsNamed("reply").empty());
}

// Each case starts from spares x1,x2 and s1 wearing w1 and a1. Putting x1 on in place of w1 takes
// x1 out of the spares, leaving x2, and appends w1 as found on the old ship, giving "x2,w1@s1".
// The worn list comes from the ship in the reply, not from moving items on the client.
TEST_F(EquipmentCommandsTest, PuttingOnAndTakingOffMovesItemsBetweenTheShipAndTheSpares) {
    openFleet();
    struct Case {
        const char* name;
        // A factory, so the event is made when its case runs and not when the table is built.
        std::function<rt::Ref<MvcEvent>()> event;
        const char* action;
        GameReply reply;
        // Expected lists as listOf() prints them. An empty selectedWears means a map with no
        // entries: a reply whose ship has no equipments, or has null there, must not leave a null
        // map, which would print as "null". An id sent as the number 7 is expected as the text
        // "7", and since s1 wore no such item, the spares gain nothing.
        const char *spares, *ships, *selected, *selectedWears;
    } cases[] = {
        {"on an empty place", [] { return rt::make<eq::PutOnEquipmentEvent>(u"s1", u"x2"); }, "fleet/put_on_equipment",
         GameReply().raw("equip_id", R"("x2")").raw("off_equip_id", R"("")")
             .raw("ship", R"({"role_ship_id": "s1", "equipments": [{"role_item_id": "w1", "role_ship_id": "s1"},
                              {"role_item_id": "a1", "role_ship_id": "s1"}, {"role_item_id": "x2", "role_ship_id": "s1"}]})"),
         "x1", "s1,s2", "s1", "w1@s1,a1@s1,x2@s1"},
        {"on an occupied place: the old item back, its ship id as it was", [] { return rt::make<eq::PutOnEquipmentEvent>(u"s1", u"x1", u"w1"); },
         "fleet/put_on_equipment",
         GameReply().raw("equip_id", R"("x1")").raw("off_equip_id", R"("w1")")
             .raw("ship", R"({"role_ship_id": "s1", "equipments": [{"role_item_id": "x1", "role_ship_id": "s1"}, {"role_item_id": "a1", "role_ship_id": "s1"}]})"),
         "x2,w1@s1", "s1,s2", "s1", "x1@s1,a1@s1"},
        {"the number 0 names no item to take off", [] { return rt::make<eq::PutOnEquipmentEvent>(u"s1", u"x1"); }, "fleet/put_on_equipment",
         GameReply().raw("equip_id", R"("x1")").raw("off_equip_id", "0").raw("ship", R"({"role_ship_id": "s1"})"),
         "x2", "s1,s2", "s1", ""},
        {"an item not among the spares removes nothing", [] { return rt::make<eq::PutOnEquipmentEvent>(u"s1", u"zz"); }, "fleet/put_on_equipment",
         GameReply().raw("equip_id", R"("zz")").raw("ship", R"({"role_ship_id": "s1"})"), "x1,x2", "s1,s2", "s1", ""},
        {"taking off, the item found on the ship as it was", [] { return rt::make<eq::TakeOffEquipmentEvent>(u"s1", u"a1"); },
         "fleet/take_off_equipment",
         GameReply().raw("off_equip_id", R"("a1")").raw("ship", R"({"role_ship_id": "s1", "equipments": [{"role_item_id": "w1", "role_ship_id": "s1"}]})"),
         "x1,x2,a1@s1", "s1,s2", "s1", "w1@s1"},
        {"taking everything off", [] { return rt::make<eq::TakeOffAllEquipmentEvent>(u"s1"); }, "fleet/take_off_all",
         GameReply().raw("ship", R"({"role_ship_id": "s1", "equipments": []})"), "x1,x2,w1@s1,a1@s1", "s1,s2", "s1", ""},
        {"the best items put on replace the whole spare list", [] { return rt::make<eq::AutoPutOnBestEquipmentEvent>(u"s2"); },
         "fleet/auto_put_on",
         GameReply().raw("equipments", R"([{"role_item_id": "y1"}])").raw("ship", R"({"role_ship_id": "s2", "equipments": [{"role_item_id": "x1", "role_ship_id": "s2"}]})"),
         "y1", "s1,s2", "s2", "x1@s2"},
        {"a worn list of null: the ship wears nothing, the spares stay", [] { return rt::make<eq::AutoPutOnBestEquipmentEvent>(u"s2"); },
         "fleet/auto_put_on", GameReply().raw("ship", R"({"role_ship_id": "s2", "equipments": null})"),
         "x1,x2", "s1,s2", "s2", ""},
        {"an item id given as a number", [] { return rt::make<eq::TakeOffEquipmentEvent>(u"s1", u"7"); }, "fleet/take_off_equipment",
         GameReply().raw("off_equip_id", "7").raw("ship", R"({"role_ship_id": "s1", "equipments": [{"role_item_id": 7, "role_ship_id": "s1"}]})"),
         "x1,x2", "s1,s2", "s1", "7@s1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeded again for each case, because the one before has moved items and replaced a ship.
        fleet();
        // With the selection cleared, a selected ship after the exchange can only have come from
        // the reply.
        main()->selectShip(nullptr);
        exchange(Constants::MN_FLEET, c.action, c.reply, c.event());
        EXPECT_EQ(listOf(main()->equipments()), c.spares);
        // The order stays s1,s2 whichever ship was replaced, so the new ship must take the old
        // one's position and not go to the end.
        EXPECT_EQ(listOf(main()->ships()), c.ships);
        // An ASSERT, because the lines below dereference the selected ship.
        ASSERT_TRUE(main()->selectShip());
        EXPECT_EQ(main()->selectShip()->role_ship_id.toUtf8(), c.selected);
        EXPECT_EQ(listOf(main()->selectShip()->equipments), c.selectedWears);
        // The list's entry is the selected ship itself.
        EXPECT_EQ(main()->ships()->getValueByKey(rt::Value(main()->selectShip()->role_ship_id)).as<ShipSimpleVO>().get(),
                  main()->selectShip().get());
    }
}

// Compares object identity as well as content: the two lists must be new objects even when no item
// moves.
TEST_F(EquipmentCommandsTest, ResultsAssignFreshListsSoBoundViewsRedraw) {
    openFleet();
    fleet();
    // s2 wears nothing: nothing moves, yet both lists are new objects with the same entries.
    const auto spares = main()->equipments();
    // auto makes a copy of the Ref, so ships still names the old list after the model has been
    // given a new one. Bound as a reference, it could end up comparing the new list with itself.
    const auto ships = main()->ships();
    exchange(Constants::MN_FLEET, "fleet/take_off_all", GameReply().raw("ship", R"({"role_ship_id": "s2"})"),
             rt::make<eq::TakeOffAllEquipmentEvent>(u"s2"));
    EXPECT_NE(main()->equipments().get(), spares.get());
    EXPECT_NE(main()->ships().get(), ships.get());
    EXPECT_EQ(listOf(main()->equipments()), "x1,x2");
    // Only the list is new. Its entries are the same item objects, so a reference held to a spare
    // stays good.
    EXPECT_EQ(main()->equipments()->getValueByIndex(0).as<EquipmentRoleSimpleVO>().get(),
              spares->getValueByIndex(0).as<EquipmentRoleSimpleVO>().get());
}

// A put-on reply both removes x1 from the spares and returns w1 to them, and w1 can only be found
// on a ship in the list. Applying just the first half would lose an item, so without a known ship
// neither half is done. The failed put-on carries a usable ship and must ignore it.
TEST_F(EquipmentCommandsTest, ARepliesThatCannotReturnTheItemTakenOffChangeNothing) {
    openFleet();
    struct Case {
        const char* name;
        const char* action;
        GameReply reply;
        // Cases that leave this out get false, meaning the spare list must stay the very same
        // object.
        bool refused = false;  // the spares assigned anew, unchanged, for the tab that waits on them
    } cases[] = {
        {"put on, no ship", "fleet/put_on_equipment", GameReply().raw("equip_id", R"("x1")").raw("off_equip_id", R"("w1")")},
        {"put on, a ship not in the list", "fleet/put_on_equipment",
         GameReply().raw("equip_id", R"("x1")").raw("off_equip_id", R"("w1")").raw("ship", R"({"role_ship_id": "s8"})")},
        {"take off, no ship", "fleet/take_off_equipment", GameReply().raw("off_equip_id", R"("w1")")},
        {"a failed put-on", "fleet/put_on_equipment",
         GameReply().raw("equip_id", R"("x1")").raw("ship", R"({"role_ship_id": "s1"})").error("E", "TIP"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fleet();
        const auto spares = main()->equipments();
        const auto ships = main()->ships();
        main()->selectShip(nullptr);
        // The two branches make different event types, so each is converted to the base Ref to
        // give the conditional one common type.
        const rt::Ref<MvcEvent> e = std::string(c.action) == "fleet/take_off_equipment"
                                        ? rt::Ref<MvcEvent>(rt::make<eq::TakeOffEquipmentEvent>(u"s1", u"w1"))
                                        : rt::Ref<MvcEvent>(rt::make<eq::PutOnEquipmentEvent>(u"s1", u"x1", u"w1"));
        exchange(Constants::MN_FLEET, c.action, c.reply, e);
        // Identity must change exactly when the put-on was refused. The next two checks hold for
        // every case: same entries, same objects.
        EXPECT_EQ(main()->equipments().get() != spares.get(), c.refused);
        EXPECT_EQ(listOf(main()->equipments()), "x1,x2");
        EXPECT_EQ(main()->equipments()->getValueByIndex(0).as<EquipmentRoleSimpleVO>().get(),
                  spares->getValueByIndex(0).as<EquipmentRoleSimpleVO>().get());
        // Even the refused put-on leaves the ship list alone; only the spares are assigned anew.
        EXPECT_EQ(main()->ships().get(), ships.get());
        // The selection was cleared before the exchange, so a reply that is not applied must not
        // select its ship either.
        EXPECT_FALSE(main()->selectShip());
    }
}

// Assigning the spares anew after a refusal needs a list to copy. With none, the model must stay
// null and not receive an empty map, which would read as a loaded list without items.
TEST_F(EquipmentCommandsTest, ARefusedPutOnWithoutSparesMakesNone) {
    openFleet();
    fleet();
    main()->equipments(nullptr);
    exchange(Constants::MN_FLEET, "fleet/put_on_equipment", GameReply().error("E", "TIP"),
             rt::make<eq::PutOnEquipmentEvent>(u"s1", u"x1"));
    EXPECT_FALSE(main()->equipments());
}

// The fleet controller is not opened here: the request goes over MAIN, which the wiring in SetUp
// already serves. The refreshed ship becomes the selected one even when it is not in the list, as
// with s7.
TEST_F(EquipmentCommandsTest, TheShipRefreshReplacesWithoutAddingAndAlwaysSelects) {
    struct Case {
        const char* name;
        const char* ships;  // the list before, null for none
        const char* ship;
        const char* after;
    } cases[] = {
        {"a listed ship takes its place", R"([{"role_ship_id": "s1"}, {"role_ship_id": "s2"}])", R"({"role_ship_id": "s2", "level": 9})", "s1,s2"},
        {"a ship not in the list is not added", R"([{"role_ship_id": "s1"}])", R"({"role_ship_id": "s7"})", "s1"},
        {"an empty list becomes null", "[]", R"({"role_ship_id": "s7"})", "null"},
        {"no list stays null", nullptr, R"({"role_ship_id": "s7"})", "null"},
        {"an id given as a number", R"([{"role_ship_id": "5"}])", R"({"role_ship_id": 5, "level": 3})", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null in the table assigns no list at all, which is a different start from "[]",
        // although both end as null.
        main()->ships(c.ships ? main()->getShipSimpledHashMap(testsupport::json(c.ships)) : nullptr);
        const auto before = main()->ships();
        // The id asked for is a dummy. The ship in the reply decides which entry is replaced and
        // which ship is selected.
        exchange(Constants::MAIN, "fleet/get_ship", GameReply().raw("ship", c.ship), rt::make<eq::GetShipEvent>(u"x"));
        EXPECT_EQ(listOf(main()->ships()), c.after);
        // A list with entries is replaced by a new object even when the ship was not found in it.
        // Empty and missing lists are left out, because both are expected to end as null.
        if (before && before->length() > 0) { EXPECT_NE(main()->ships().get(), before.get()); }
        ASSERT_TRUE(main()->selectShip());
        // Null when there is no list or the selected ship is not in it, as in the three s7 cases;
        // the identity checks are then skipped. For the numeric id 5, the lookup goes by the
        // selected ship's id as text.
        const auto listed = main()->ships() ? main()->ships()->getValueByKey(rt::Value(main()->selectShip()->role_ship_id)).as<ShipSimpleVO>() : nullptr;
        if (listed) {
            EXPECT_EQ(listed.get(), main()->selectShip().get());
            // The map can be searched by key and by object, and both ways must lead to the new
            // ship. In the first case s2 sits at index 1, and looking that index up has to give
            // the refreshed object.
            EXPECT_EQ(main()->ships()->getValueByIndex(main()->ships()->getIndexByHashData(rt::Value(listed))).as<ShipSimpleVO>().get(), listed.get());
        }
    }
}

// No fleet is seeded, so the map comes entirely from the reply. job_id is the same throughout and
// leaves the order to route and rarity. The entry without an id and the bare number 7 are both
// dropped.
TEST_F(EquipmentCommandsTest, ThePartnerListIsSortedAndSkipsPartnersWithoutAnId) {
    openFleet();
    exchange(Constants::MN_FLEET, "fleet/equipments",
             GameReply().raw("partners", R"([{"role_partner_id": "a", "job_id": 0, "route_id": 10, "rare": 2},
                 {"role_partner_id": "b", "job_id": 0, "route_id": 9, "rare": 3}, {"rare": 9}, 7,
                 {"role_partner_id": "c", "job_id": 0, "route_id": 9, "rare": 10}])"),
             rt::make<eq::EquipmentsEvent>());
    // Kept so that the second reply can be checked against this very object.
    const auto map = partners()->partnersHashMap();
    ASSERT_TRUE(map);
    // Routes as numbers ascending (9 before 10), then rarity as text descending ("3" before "10").
    EXPECT_EQ(listOf(map), "b,c,a");
    // A list of another shape is no partner list: the map stays.
    exchange(Constants::MN_FLEET, "fleet/equipments", GameReply().raw("partners", R"({"a": 1})"), rt::make<eq::EquipmentsEvent>());
    EXPECT_EQ(partners()->partnersHashMap().get(), map.get());
}

// Starts from partners p2,p3,p9@s1 with p1 as captain of s2. Putting p2 on removes it from the map
// and appends p1, giving "p3,p9@s1,p1". p1 prints without a suffix, so its ship id is cleared on
// return, whereas an item taken off keeps its old one.
TEST_F(EquipmentCommandsTest, CaptainsComeAndGoOnTheSelectedShip) {
    openFleet();
    struct Case {
        const char* name;
        bool putOn;
        GameReply reply;
        // partners is the whole map as listOf() prints it; captain is the role_partner_id of the
        // selected ship, where "0" stands for none. When the reply names p9, which is not the
        // captain of s2, p9 keeps its entry and p1 is not returned either.
        const char *partners, *captain;
    } cases[] = {
        {"a put-on replacing the captain: the old one last on no ship, the new one gone", true,
         GameReply().raw("off_partner_id", R"("p1")").raw("role_partner_id", R"("p2")")
             .raw("ship", R"({"role_ship_id": "s2", "role_partner_id": "p2", "partner": {"role_partner_id": "p2", "role_ship_id": "s2"}})"),
         "p3,p9@s1,p1", "p2"},
        {"an off_partner_id of another ship leaves its entry alone", true,
         GameReply().raw("off_partner_id", R"("p9")").raw("role_partner_id", R"("p2")")
             .raw("ship", R"({"role_ship_id": "s2", "role_partner_id": "p2"})"),
         "p3,p9@s1", "p2"},
        {"a take-off puts the captain last", false,
         GameReply().raw("off_partner_id", R"("p1")").raw("ship", R"({"role_ship_id": "s2", "role_partner_id": "0"})"),
         "p2,p3,p9@s1,p1", "0"},
        {"a failed take-off changes nothing", false, GameReply().raw("off_partner_id", R"("p1")").error("E", "TIP"),
         "p2,p3,p9@s1", "p1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fleet();
        // The captain results work on the selected ship, so s2 has to be selected. This follows
        // fleet(), which has just made new ship objects; one kept from the previous case would no
        // longer be the one in the list.
        main()->selectShip(main()->ships()->getValueByKey(rt::Value(u"s2")).as<ShipSimpleVO>());
        const auto before = partners()->partnersHashMap();
        if (c.putOn) exchange(Constants::MN_FLEET, "fleet/put_on_partner", c.reply, rt::make<game::events::fleet::FleetPutOnPartnerEvent>(u"s2", u"p2"));
        else exchange(Constants::MN_FLEET, "fleet/take_off_partner", c.reply, rt::make<game::events::fleet::FleetTakeOffPartnerEvent>(u"s2", u"p1"));
        EXPECT_EQ(listOf(partners()->partnersHashMap()), c.partners);
        EXPECT_EQ(main()->selectShip()->role_partner_id.toUtf8(), c.captain);
        // The word "failed" in the case name picks the expectation: with it the map must be the
        // same object, without it a new one. Renaming a case can therefore change what is checked.
        if (std::string(c.name).find("failed") == std::string::npos) EXPECT_NE(partners()->partnersHashMap().get(), before.get());
        else EXPECT_EQ(partners()->partnersHashMap().get(), before.get());
    }
    // A failed put-on republishes the map unchanged, so a partner dragged out of a list returns.
    fleet();
    const auto before = partners()->partnersHashMap();
    exchange(Constants::MN_FLEET, "fleet/put_on_partner", GameReply().error("E", "TIP"),
             rt::make<game::events::fleet::FleetPutOnPartnerEvent>(u"s2", u"p2"));
    // Unlike a failed take-off, which leaves the map object in place, a failed put-on assigns a
    // new one with the same entries.
    EXPECT_NE(partners()->partnersHashMap().get(), before.get());
    EXPECT_EQ(listOf(partners()->partnersHashMap()), "p2,p3,p9@s1");
}

// Two requests overlap on purpose: the golden equipment reply is held back while a take-off is
// sent and handled. When the held reply is let go, its callback must no longer run.
TEST_F(EquipmentCommandsTest, ATakeOffReplacesAPendingGoldenEquipmentRequest) {
    openFleet();
    fleet();
    main()->selectShip(main()->ships()->getValueByKey(rt::Value(u"s2")).as<ShipSimpleVO>());
    int golden = 0;
    // The gate keeps this reply waiting until releaseGate() is called with the same name.
    replyTo("fleet/get_golden_equip", GameReply().http().gated("golden"));
    auto service = game::net::Service::getInstance(u"fleet23");
    // The callback captures golden by reference, which holds because the late reply is settled
    // before the test returns.
    service->resultFun([&](bool, const rt::Ref<rt::DynObject>&, const rt::String&) { ++golden; });
    service->send(u"fleet/get_golden_equip");
    // The golden reply is still held, so the one "reply" call waited for here belongs to the
    // take-off.
    exchange(Constants::MN_FLEET, "fleet/take_off_partner", GameReply().raw("off_partner_id", R"("p1")"),
             rt::make<game::events::fleet::FleetTakeOffPartnerEvent>(u"s2", u"p1"));
    server.releaseGate("golden");
    // Gives the released reply time to arrive; without it the count would be 0 simply because
    // nothing had come in yet.
    settle();
    EXPECT_EQ(golden, 0);
    // This reply carries no ship, yet p1 is back at the end of the map. The captain is taken from
    // the selected ship, while an equipment take-off without a ship changes nothing.
    EXPECT_EQ(listOf(partners()->partnersHashMap()), "p2,p3,p9@s1,p1");
}

}  // namespace
