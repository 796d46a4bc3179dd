// The refit and inheritance requests against the test server: the exact parameters of each, the
// refitted ship taking its old place in a newly published ship list, the automatic refit
// preview's detached ship and its window, the inheritance options read from a preview's prices,
// and the inheritance reply replacing the shipyard model's map; failures and bad replies change
// nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/commands/shipyard/inherit/ShipyardGetInheritPreviewCommand.h"
#include "game/commands/shipyard/reform/AutoReformPreviewCommand.h"
#include "game/common/StaticData.h"
#include "game/events/shipyard/inherit/ShipyardGetInheritInfoEvent.h"
#include "game/events/shipyard/inherit/ShipyardGetInheritPreviewEvent.h"
#include "game/events/shipyard/inherit/ShipyardInheritEvent.h"
#include "game/events/shipyard/reform/AutoReformEvent.h"
#include "game/events/shipyard/reform/AutoReformPreviewEvent.h"
#include "game/events/shipyard/reform/GetReformEvent.h"
#include "game/events/shipyard/reform/GetReformInfoEvent.h"
#include "game/events/shipyard/reform/ReformAddEvent.h"
#include "game/events/shipyard/reform/ReformUpdateEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/ShipyardModelLocator.h"
#include "game/module/shipyard/inherit/ShipInheritTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/fleet/EnhanceSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpaceVO.h"
#include "game/vo/shipyard/ShipsVO.h"
#include "support/GameServerFixture.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/TraceRecorder.h"

namespace {

using game::common::Constants;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using game::vo::shipyard::ShipSimpleVO;
using testsupport::GameReply;
namespace rf = game::events::shipyard::reform;
namespace ih = game::events::shipyard::inherit;
using game::module::shipyard::inherit::ShipInheritTab;

// Builds the text of a ship with exactly one cabin, number 1. Owned ships get the default SAILOR
// and replies say CARGO, so the category alone shows whether a ship in the model is the old one or
// came from the reply. The id is pasted in without escaping, so it has to be plain text.
std::string shipJson(const std::string& id, const std::string& category = "SAILOR") {
    return R"({"role_ship_id": ")" + id + R"(", "spaces": [{"space_id": 1, "category": ")" + category + R"("}]})";
}

// The main model and the shipyard model are reached through singletons, so a test that depends on
// their content sets it first, with ownShips() or by clearing the field. Only the reply counter
// belongs to the fixture object, and gtest makes a new one for each test.
class RefitInheritCommandsTest : public testsupport::GameServerFixture {
protected:
    // The order matters: the two tables are put into the installed resource before
    // initStaticData() is called, and settle() comes last so that the set-up is over before a test
    // sends its first request. Empty tables are enough here, as the expectations use only what the
    // replies and the events carry.
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        auto res = testsupport::JsonResource::install();
        res->json[u"ShipsStaticData"] = testsupport::json("[]");
        res->json[u"ItemStaticData"] = testsupport::json(R"({"equipments": [], "stuffs": [], "designs": []})");
        game::common::StaticData::getInstance()->initStaticData();
        settle();
    }
    // Runs one request to its end. The reply is registered before the event is dispatched, so it
    // is there when the request arrives. The wait is for a running total: the third exchange of a
    // test waits for three "reply" calls. A request sent in another way would put the total out of
    // step. The assertion ends only this helper, not the test that called it, and it needs the
    // void return type.
    void exchange(const std::string& action, const GameReply& r, const rt::Ref<MvcEvent>& e) {
        replyTo(action, r);
        MvcEventDispatcher::dispatchEvent(Constants::MN_SHIPYARD, e);
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action;
    }
    static const rt::Ref<game::vo::main::MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }
    // Publishes a new map on each call and selects its first ship, so {"a", "b", "c"} starts with
    // "a" selected. At least one id is needed, because index 0 is read without a check.
    static void ownShips(std::initializer_list<const char*> ids) {
        auto map = rt::make<game::utils::HashMap>();
        for (const char* id : ids) map->add(rt::Value(ShipSimpleVO::getInstanceByObject(testsupport::json(shipJson(id)))));
        main()->ships(map);
        main()->selectShip(map->getValueByIndex(0).as<ShipSimpleVO>());
    }
    // Joins the categories in map order, such as "CARGO,SAILOR". A null map and an empty one both
    // give "", so this text cannot tell them apart.
    static std::string categoriesOf(const rt::Ref<game::utils::HashMap>& spaces) {
        std::string out;
        for (int i = 0; spaces && i < spaces->length(); ++i)
            out += (i ? "," : "") + spaces->getValueByIndex(i).as<game::vo::shipyard::ShipSpaceVO>()->category.toUtf8();
        return out;
    }
    // Gives id and cabins in one text, such as "b:CARGO", so a single comparison covers both the
    // ship's place and its content.
    static std::string shipAt(int i) {
        auto s = main()->ships()->getValueByIndex(i).as<ShipSimpleVO>();
        return s->role_ship_id.toUtf8() + ":" + categoriesOf(s->spaces);
    }
    // Number of exchanges so far in this test; refused requests are included, since they too end
    // in a "reply" call.
    std::size_t handled = 0;
};

TEST_F(RefitInheritCommandsTest, ParametersSent) {
    // The inherit action has two rows because its event can be built without the last argument:
    // with true is_use_gold is true, and left out it is sent as false.
    struct Row {
        const char* action;
        rt::Ref<MvcEvent> event;
        const char* parameters;
    } rows[] = {
        {"shipyard/reform", rt::make<rf::GetReformEvent>(), "{}"},
        {"shipyard/reform_info", rt::make<rf::GetReformInfoEvent>(u"7"), R"({"role_ship_id":"7"})"},
        {"shipyard/reform_add", rt::make<rf::ReformAddEvent>(u"7", u"CARGO"), R"({"role_ship_id":"7","category":"CARGO"})"},
        {"shipyard/reform_update", rt::make<rf::ReformUpdateEvent>(u"7", 12u, u"SUPPLY"),
         R"({"role_ship_id":"7","space_id":12,"category":"SUPPLY"})"},
        {"shipyard/auto_reform_preview", rt::make<rf::AutoReformPreviewEvent>(u"7", rf::AutoReformPreviewEvent::FIGHT),
         R"({"role_ship_id":"7","type":"FIGHT"})"},
        {"shipyard/auto_reform", rt::make<rf::AutoReformEvent>(u"7", rf::AutoReformPreviewEvent::TRADE),
         R"({"role_ship_id":"7","type":"TRADE"})"},
        {"shipyard/inherit_info", rt::make<ih::ShipyardGetInheritInfoEvent>(), "{}"},
        {"shipyard/inherit_preview", rt::make<ih::ShipyardGetInheritPreviewEvent>(u"3", u"4"),
         R"({"parent_ship_id":"3","child_ship_id":"4","spirit_only":false})"},
        {"shipyard/inherit", rt::make<ih::ShipyardInheritEvent>(u"3", u"4", true),
         R"({"parent_ship_id":"3","child_ship_id":"4","is_use_gold":true,"spirit_only":false})"},
        {"shipyard/inherit", rt::make<ih::ShipyardInheritEvent>(u"3", u"4"),
         R"({"parent_ship_id":"3","child_ship_id":"4","is_use_gold":false,"spirit_only":false})"},
    };
    // The server refuses each request, so what a good reply would store plays no part here.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.action);
        exchange(r.action, GameReply().error("ERROR_X", r.action), r.event);
        // The parameters are compared as text, so the order of the keys and the kind of each value
        // count as well: a ship id goes out quoted, "7", while space_id goes out as the bare
        // number 12.
        EXPECT_EQ(sentParameters(), r.parameters);
    }
}

TEST_F(RefitInheritCommandsTest, RefittedShipTakesItsPlaceInANewList) {
    struct Row {
        const char* action;
        rt::Ref<MvcEvent> event;
        bool newList;  // the reply publishes a new map
    } rows[] = {
        {"shipyard/reform_add", rt::make<rf::ReformAddEvent>(u"b", u"CARGO"), true},
        {"shipyard/reform_update", rt::make<rf::ReformUpdateEvent>(u"b", 1u, u"CARGO"), true},
        {"shipyard/auto_reform", rt::make<rf::AutoReformEvent>(u"b", u"TRADE"), true},
        {"shipyard/reform_info", rt::make<rf::GetReformInfoEvent>(u"b"), false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.action);
        // Put back for each row, because the row before has left "b" with a CARGO cabin and the
        // selection on it.
        ownShips({"a", "b", "c"});
        // Holding a reference keeps the old map alive, so a new map cannot turn up at the same
        // address and pass for the old one.
        const auto before = main()->ships();
        exchange(r.action, GameReply().raw("ship", shipJson("b", "CARGO")), r.event);
        // This compares the map's identity, not its content. For reform_info the map stays the
        // same object, yet the next check still finds "b:CARGO" in it, so there the ship is
        // swapped inside the existing map.
        EXPECT_EQ(main()->ships() != before, r.newList);
        ASSERT_EQ(main()->ships()->length(), 3);
        // The replaced ship must stay in the middle: removing it and adding it at the end would
        // give a, c, b and fail here.
        EXPECT_EQ(shipAt(0) + " " + shipAt(1) + " " + shipAt(2), "a:SAILOR b:CARGO c:SAILOR");
        // The selection was "a" and has moved to the refitted ship. It must be the very object
        // held at index 1, since a separate copy with the same id would drift apart from the list.
        EXPECT_EQ(main()->selectShip(), main()->ships()->getValueByIndex(1).as<ShipSimpleVO>());
    }
}

TEST_F(RefitInheritCommandsTest, RefitRepliesThatChangeNothing) {
    // The refusal carries a complete, usable ship, so its error alone has to keep the ship out.
    // The other rows succeed but have no object under "ship".
    struct Row {
        const char* name;
        GameReply reply;
    } rows[] = {
        {"a refusal", GameReply().raw("ship", shipJson("b", "CARGO")).error("ERROR_VIP_LEVEL_LIMIT", "TIP")},
        {"no ship", GameReply().result()},
        {"a ship that is no object", GameReply().raw("ship", R"("b")")},
        {"a ship that is a list", GameReply().raw("ship", "[1, 2]")},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ownShips({"a", "b"});
        const auto before = main()->ships();
        const auto selected = main()->selectShip();
        exchange("shipyard/reform_add", r.reply, rt::make<rf::ReformAddEvent>(u"b", u"CARGO"));
        // The two identity checks catch a map or selection that was rebuilt with equal content;
        // the text check after them catches a change made inside the old map.
        EXPECT_EQ(main()->ships(), before);
        EXPECT_EQ(main()->selectShip(), selected);
        EXPECT_EQ(shipAt(1), "b:SAILOR");
    }
}

TEST_F(RefitInheritCommandsTest, PreviewShipIsDetachedAndOfTheTypeAskedFor) {
    using game::commands::shipyard::reform::AutoReformPreviewCommand;
    // The reply's own auto_type is not what the window is told.
    const std::string ship = R"("ship": {"role_ship_id": "b", "auto_type": "OTHER"})";
    // When priceIsNumber is false the price column is only a filler and is not compared.
    struct Row {
        const char* name;
        const char16_t* asked;
        std::string reply;
        const char* autoSpaces;  // null: no ship
        bool priceIsNumber;
        double price;
        std::size_t failures = 0;  // logged
    } rows[] = {
        {"cabins and a price", rf::AutoReformPreviewEvent::TRADE,
         ship + R"(, "auto_spaces": [{"space_id": 1, "category": "CARGO"}, {"space_id": 2, "category": "SAILOR"}],
                  "total_price": 300)",
         "CARGO,SAILOR", true, 300},
        {"a price that is no number", rf::AutoReformPreviewEvent::FIGHT, ship + R"(, "total_price": "lots")", "", false, 0},
        {"cabins that are no list, no price", rf::AutoReformPreviewEvent::FIGHT, ship + R"(, "auto_spaces": "none")", "",
         false, 0, 1},
        {"cabins that are numbers", rf::AutoReformPreviewEvent::FIGHT, ship + R"(, "auto_spaces": [1, 2])", "", false, 0, 1},
        {"no cabins (null)", rf::AutoReformPreviewEvent::FIGHT, ship + R"(, "auto_spaces": null)", "", false, 0},
        {"no ship", rf::AutoReformPreviewEvent::FIGHT, R"("total_price": 5)", nullptr, false, 0},
        {"a ship that is no object", rf::AutoReformPreviewEvent::FIGHT, R"("ship": 12)", nullptr, false, 0, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Created inside the loop, so the records counted below belong to this row alone.
        testsupport::TraceRecorder trace;
        // The ship is built directly from parsed text, without a request, which allows odd replies
        // to be tried one by one.
        const auto shown =
            AutoReformPreviewCommand::previewShip(testsupport::json("{" + r.reply + "}").as<rt::DynObject>(), r.asked);
        // A value of the wrong kind is logged once: a text or numbers for the cabins, or a number
        // for the ship. An absent or null value is ordinary and logs nothing, and neither does a
        // price that is text.
        EXPECT_EQ(trace.tagged("AutoReformPreviewCommand").size(), r.failures);
        // Has to be an assertion that stops the test, as the lines below read through the pointer.
        ASSERT_EQ(shown != nullptr, r.autoSpaces != nullptr);
        if (!shown) continue;
        EXPECT_EQ(shown->role_ship_id, u"b");
        // The type comes from the request: the reply says "OTHER" in each row that has a ship, and
        // that must not show.
        EXPECT_EQ(shown->auto_type, r.asked);
        // For cabins that are absent, null or malformed the expected text is "", so a list such as
        // [1, 2] adds no cabin while the ship itself is still shown.
        EXPECT_EQ(categoriesOf(shown->autoSpaces), r.autoSpaces);
        // A missing or unreadable price becomes NaN rather than 0, which would look like a free
        // refit. NaN is unequal even to itself, so it needs isnan() and the equality check runs
        // only for real prices.
        EXPECT_EQ(std::isnan(shown->total_price), !r.priceIsNumber);
        if (r.priceIsNumber) {
            EXPECT_EQ(shown->total_price, r.price);
        }
    }
    // The reply itself leaves the main model alone.
    ownShips({"a", "b"});
    const auto before = main()->ships();
    const auto selected = main()->selectShip();
    // The reply offers "b" with a CARGO cabin, which differs from the owned "b", so adopting it
    // would show in the checks below.
    exchange("shipyard/auto_reform_preview", GameReply().raw("ship", shipJson("b", "CARGO")).raw("total_price", "9"),
             rt::make<rf::AutoReformPreviewEvent>(u"b", rf::AutoReformPreviewEvent::TRADE));
    EXPECT_EQ(main()->ships(), before);
    EXPECT_EQ(main()->selectShip(), selected);
    EXPECT_EQ(shipAt(1), "b:SAILOR");
}

TEST_F(RefitInheritCommandsTest, InheritanceOptionsFromThePrices) {
    using game::vo::fleet::EnhanceSimpleVO;
    // An option exists when its price key is present, whatever the value: coins_price gives option
    // 1 and golds_price option 2. An efficiency figure alone gives none, and a price that is text
    // still gives an option, at 0.
    struct Row {
        const char* reply;
        const char* options;  // enhance_id:coins:golds:efficiency, in order
    } rows[] = {
        {R"({"coins_price": 500, "golds_price": 20, "coins_spirit": 3, "golds_spirit": 1})", "1:500:0:3 2:0:20:1"},
        {R"({"golds_price": 20})", "2:0:20:0"},
        {R"({"coins_spirit": 3})", ""},
        {R"({})", ""},
        // golds_price is read signed, the others unsigned.
        {R"({"golds_price": -5, "coins_price": -5, "coins_spirit": 2.7})", "1:4294967291:0:2 2:0:-5:0"},
        {R"({"coins_price": "x", "golds_price": "y"})", "1:0:0:0 2:0:0:0"},
    };
    // In the row with negative prices, -5 read as an unsigned 32-bit number is 4294967296 - 5 =
    // 4294967291, while the signed golds stay -5. The efficiency 2.7 is cut to 2, not rounded to
    // 3.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.reply);
        auto options = game::commands::shipyard::inherit::ShipyardGetInheritPreviewCommand::options(testsupport::json(r.reply).as<rt::DynObject>());
        std::string out;
        for (int i = 0; i < options->length(); ++i) {
            auto o = options->getValueByIndex(i).as<EnhanceSimpleVO>();
            // The coins option is expected first even where the reply names golds_price first, so
            // the order does not follow the reply's keys.
            out += (i ? " " : "") + std::to_string(o->enhance_id) + ":" + std::to_string(o->coins) + ":" +
                   std::to_string(o->golds) + ":" + std::to_string(o->efficiency);
        }
        EXPECT_EQ(out, r.options);
    }
}

TEST_F(RefitInheritCommandsTest, PreviewReplyBecomesTheTabsOptions) {
    // The options are static and can outlast a test, so they are cleared to make sure that what is
    // found below came from this reply.
    ShipInheritTab::previewHashData() = nullptr;
    exchange("shipyard/inherit_preview", GameReply().raw("coins_price", "10").raw("golds_price", "2"),
             rt::make<ih::ShipyardGetInheritPreviewEvent>(u"3", u"4"));
    // Kept to compare identity after the refusal, whose reply also has a price and would otherwise
    // yield a map of one option.
    auto first = ShipInheritTab::previewHashData();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->length(), 2);
    // A refusal keeps the options there were.
    exchange("shipyard/inherit_preview", GameReply().raw("coins_price", "10").error("ERROR_X", "TIP"),
             rt::make<ih::ShipyardGetInheritPreviewEvent>(u"3", u"4"));
    EXPECT_EQ(ShipInheritTab::previewHashData(), first);
    // A good reply without prices does replace the options, with an empty map and not with null.
    exchange("shipyard/inherit_preview", GameReply().result(), rt::make<ih::ShipyardGetInheritPreviewEvent>(u"3", u"4"));
    ASSERT_TRUE(ShipInheritTab::previewHashData());
    EXPECT_EQ(ShipInheritTab::previewHashData()->length(), 0);
}

TEST_F(RefitInheritCommandsTest, InheritanceReplyReplacesTheInheritedShips) {
    const auto& model = game::model::ShipyardModelLocator::getInstance()->sellShips;
    // Cleared so that the first check cannot pass on a map left from before.
    model->shipInheritHashMap(nullptr);
    // Makes a new reply on each call, so adding an error for the refusal below does not touch the
    // replies used earlier.
    const auto reply = [] { return GameReply().raw("ships", R"([{"role_ship_id": "3", "level": 1}, {"role_ship_id": "4", "level": 26}])"); };
    exchange("shipyard/inherit", reply(), rt::make<ih::ShipyardInheritEvent>(u"3", u"4"));
    const auto first = model->shipInheritHashMap();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->length(), 2);
    // Reading level 26 at index 1 shows that the reply's order is kept and that the entries are
    // parsed into ships.
    EXPECT_EQ(first->getValueByIndex(1).as<ShipSimpleVO>()->level, 26u);
    exchange("shipyard/inherit", reply(), rt::make<ih::ShipyardInheritEvent>(u"3", u"4"));
    EXPECT_NE(model->shipInheritHashMap(), first) << "the same ships again make a new map";
    const auto second = model->shipInheritHashMap();
    struct Row {
        const char* name;
        GameReply reply;
    } unchanged[] = {
        {"a refusal", reply().error("ERROR_X", "TIP")},
        {"no ships", GameReply().result()},
        {"ships that are no list", GameReply().raw("ships", R"({"role_ship_id": "3"})")},
    };
    // The map is not reset between the rows: each has to leave the same second map in place, so a
    // row that replaced it would make the later ones fail too.
    for (const Row& r : unchanged) {
        SCOPED_TRACE(r.name);
        exchange("shipyard/inherit", r.reply, rt::make<ih::ShipyardInheritEvent>(u"3", u"4"));
        EXPECT_EQ(model->shipInheritHashMap(), second);
    }
}

}  // namespace
