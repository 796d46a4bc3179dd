// The shipyard's requests against the test server: what each sends, the market list it stores
// (by numeric rarity), the sale's new selection and funnel report, the construction catalogue,
// and which channel serves which request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/events/shipyard/create/ShipyardConstructEvent.h"
#include "game/events/shipyard/create/ShipyardGetDesignInfoEvent.h"
#include "game/events/shipyard/shipbuilding/ShipBuyEvent.h"
#include "game/events/shipyard/shipbuilding/ShipSellEvent.h"
#include "game/events/shipyard/shipbuilding/ShipsEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/ShipyardModelLocator.h"
#include "game/module/guide/GuideShipYardManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/GoogleGuideManager.h"
#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipsVO.h"
#include "rt/Array.h"
#include "support/GameServerFixture.h"
#include "support/Json.h"
#include "support/JsonResource.h"

namespace {

using game::common::Constants;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using game::vo::shipyard::ShipSimpleVO;
using testsupport::GameReply;
namespace sb = game::events::shipyard::shipbuilding;
namespace cr = game::events::shipyard::create;

// Gives "null" for a missing map and "" for an empty one, so the two stay distinct in a failed
// comparison. Only the field name "rare" is recognised; another name falls back to the ship id. An
// entry that is no ship shows as "?". Both branches are wrapped in rt::Value because the
// conditional needs one common type.
std::string idsOf(const rt::Ref<game::utils::IHashMap>& ships, const char16_t* field = u"role_ship_id") {
    if (!ships) return "null";
    std::string out;
    for (int i = 0; i < ships->length(); ++i) {
        auto s = ships->getValueByIndex(i).as<ShipSimpleVO>();
        out += (i ? "," : "") + (s ? rt::toString(rt::String(field) == u"rare" ? rt::Value(s->rare) : rt::Value(s->role_ship_id)).toUtf8() : "?");
    }
    return out;
}

// Works on the models' singletons, so tests put their own ships or maps in place before they look
// for a change; the reply counter alone starts anew with each test.
class ShipyardCommandsTest : public testsupport::GameServerFixture {
protected:
    // The tables are placed in the resource before initStaticData() is called, and settle() ends
    // the set-up before the first request of the test.
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        auto res = testsupport::JsonResource::install();
        res->json[u"ShipsStaticData"] = testsupport::json("[]");
        res->json[u"ItemStaticData"] = testsupport::json(R"({"equipments": [], "stuffs": [], "designs": []})");
        game::common::StaticData::getInstance()->initStaticData();
        settle();
    }
    // The channel is a parameter because the sale is sent on MAIN and the other requests on
    // MN_SHIPYARD. On a channel where nothing serves the event no reply comes and the wait fails.
    // The count is a running total, so the requests of a test that uses this helper should all
    // pass through it.
    void exchange(const char16_t* channel, const std::string& action, const GameReply& r, const rt::Ref<MvcEvent>& e) {
        replyTo(action, r);
        MvcEventDispatcher::dispatchEvent(channel, e);
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action;
    }
    static const rt::Ref<game::vo::shipyard::ShipsVO>& model() {
        return game::model::ShipyardModelLocator::getInstance()->sellShips;
    }
    // Selects the first ship, so at least one id is needed.
    static void ownShips(std::initializer_list<const char*> ids) {
        auto map = rt::make<game::utils::HashMap>();
        for (const char* id : ids)
            map->add(rt::Value(ShipSimpleVO::getInstanceByObject(testsupport::json(std::string(R"({"role_ship_id": ")") + id + "\"}"))));
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        main->ships(map);
        main->selectShip(map->getValueByIndex(0).as<ShipSimpleVO>());
    }
    std::size_t handled = 0;
};

TEST_F(ShipyardCommandsTest, ParametersSent) {
    // Set before the purchases, since the guide report at the end of the test has to carry this
    // number.
    game::model::MainModelLocator::getInstance()->main->taskID(31);
    struct Row {
        const char16_t* channel;
        const char* action;
        rt::Ref<MvcEvent> event;
        const char* parameters;
    } rows[] = {
        {Constants::MN_SHIPYARD, "shipyard/ships", rt::make<sb::ShipsEvent>(), "{}"},
        {Constants::MN_SHIPYARD, "shipyard/ship_buy", rt::make<sb::ShipBuyEvent>(12u), R"({"ship_id":12})"},
        {Constants::MAIN, "shipyard/ship_sell", rt::make<sb::ShipSellEvent>(u"rs9"), R"({"role_ship_id":"rs9"})"},
        {Constants::MN_SHIPYARD, "shipyard/design_info", rt::make<cr::ShipyardGetDesignInfoEvent>(), "{}"},
    };
    // Refusing each request keeps the models out of it and also provides the refused purchase that
    // the guide check below relies on.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.action);
        exchange(r.channel, r.action, GameReply().error("ERROR_X", r.action), r.event);
        EXPECT_EQ(sentParameters(), r.parameters);
    }
    // A refused purchase reports no guide task; a good one the task current when it was sent.
    const auto& guide = game::module::guide::GuideShipYardManager::getInstance();
    // Still zero although the loop has sent one ship_buy, because that one was refused.
    EXPECT_EQ(guide->checkTaskCalls(), 0);
    exchange(Constants::MN_SHIPYARD, "shipyard/ship_buy", GameReply().result(), rt::make<sb::ShipBuyEvent>(12u));
    EXPECT_EQ(guide->checkTaskCalls(), 1);
    EXPECT_EQ(guide->checkedTask(), 31);
}

TEST_F(ShipyardCommandsTest, MarketListByNumericRarity) {
    const auto& list = model()->shipList;
    // The rows build on each other and must keep this order: the first fills the list, the next
    // two have to leave it as it was, and the last empties it.
    struct Row {
        const char* shipsells;  // null: the reply has no "shipsells"
        const char* rares;
    } rows[] = {
        {R"([{"ship_id": 1, "rare": 2}, {"ship_id": 2, "rare": 10}, {"ship_id": 3, "rare": 5}])", "10,5,2"},
        {nullptr, "10,5,2"},
        {R"("not a list")", "10,5,2"},
        {"[]", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.shipsells ? r.shipsells : "no key");
        GameReply reply;
        if (r.shipsells) reply.raw("shipsells", r.shipsells);
        else reply.result();
        // Highest rarity comes first. With rarities 2, 10 and 5 a comparison as text would give 5,
        // 2, 10, because "1" sorts below "2"; only a numeric one gives 10, 5, 2.
        exchange(Constants::MN_SHIPYARD, "shipyard/ships", reply, rt::make<sb::ShipsEvent>());
        ASSERT_TRUE(list->showList());
        EXPECT_EQ(idsOf(list->showList(), u"rare"), r.rares);
    }
}

TEST_F(ShipyardCommandsTest, SaleSelectsTheFollowingShip) {
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    // The new selection is the ship that moves into the sold one's index. Selling "b" at index 1
    // of a, b, c leaves a, c, and index 1 is now "c". Selling the last ship leaves nothing at its
    // index, so the selection becomes null and does not step back to "b". An id that is not owned
    // removes nothing but still clears the selection.
    struct Row {
        std::vector<const char*> owned;
        const char* sold;
        const char* left;
        const char* selected;  // "" : null
    } rows[] = {
        {{"a", "b", "c"}, "b", "a,c", "c"},
        {{"a", "b", "c"}, "c", "a,b", ""},
        {{"a"}, "a", "", ""},
        {{"a", "b"}, "zz", "a,b", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.sold);
        // Built here because ownShips() takes an initializer list and the rows hold vectors; the
        // map is also needed below for the identity check.
        auto map = rt::make<game::utils::HashMap>();
        for (const char* id : r.owned)
            map->add(rt::Value(ShipSimpleVO::getInstanceByObject(testsupport::json(std::string(R"({"role_ship_id": ")") + id + "\"}"))));
        main->ships(map);
        // The first ship is selected even where another is sold, so the selection is seen to
        // follow the sold ship's place and not its own old one.
        main->selectShip(map->getValueByIndex(0).as<ShipSimpleVO>());
        exchange(Constants::MAIN, "shipyard/ship_sell", GameReply().raw("role_ship_id", std::string("\"") + r.sold + "\""),
                 rt::make<sb::ShipSellEvent>(rt::String::fromUtf8(r.sold)));
        EXPECT_EQ(idsOf(main->ships()), r.left);
        EXPECT_NE(main->ships().get(), map.get()) << "observers see a new map";
        EXPECT_EQ(main->selectShip() ? main->selectShip()->role_ship_id.toUtf8() : "", r.selected);
    }
    // A reply without the ship's id changes nothing.
    ownShips({"a", "b"});
    // A good reply without an id must not even publish an equal copy, so the map is compared by
    // identity.
    auto before = main->ships();
    exchange(Constants::MAIN, "shipyard/ship_sell", GameReply().result(), rt::make<sb::ShipSellEvent>(u"a"));
    EXPECT_EQ(main->ships(), before);
    EXPECT_EQ(main->selectShip()->role_ship_id, u"a");
}

TEST_F(ShipyardCommandsTest, SaleFunnelByWhereItStarted) {
    game::common::Common::uid() = u"u7";
    testsupport::startAnalytics();
    const auto& guide = game::utils::GoogleGuideManager::getInstance();
    // The marker tells where the sale began, and each of the two known values has its own report.
    // An empty marker stands for a sale that reports nothing, though the sale itself runs the same
    // way.
    struct Row {
        const char16_t* marker;
        const char* reported;  // "" : nothing
    } rows[] = {{u"1", "sellShipByTip"}, {u"2", "sellShipInShipDetailTab"}, {u"", ""}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.reported);
        ownShips({"a", "b"});
        guide->sellShip = r.marker;
        // The page views add up over the rows, so only the difference from this count belongs to
        // the current sale.
        const std::size_t before = pageviews().size();
        exchange(Constants::MAIN, "shipyard/ship_sell", GameReply().raw("role_ship_id", R"("a")"), rt::make<sb::ShipSellEvent>(u"a"));
        const auto views = pageviews();
        if (!*r.reported) {
            EXPECT_EQ(views.size(), before);
            continue;
        }
        // Exactly one new view also guarantees that back() exists and is the one this sale sent.
        ASSERT_EQ(views.size(), before + 1);
        // Searched for as a part of the text, since the view carries more than the name.
        EXPECT_NE(views.back().find(r.reported), std::string::npos) << views.back();
        EXPECT_EQ(guide->sellShip, r.marker) << "the marker is kept";
    }
}

TEST_F(ShipyardCommandsTest, ConstructionCatalogueWithoutTheWindow) {
    // A precondition of the test: with no shipyard window present, the catalogue can only be
    // looked for in the model.
    ASSERT_FALSE(game::common::Common::ui() && game::common::Common::ui()->iShipYard());
    // Both maps are cleared so that finding them below proves that the reply filled them.
    model()->shipStuffsHashMap(nullptr);
    model()->shipDesignsHashMap(nullptr);
    auto stuffs = rt::make<rt::Array>();
    stuffs->push(rt::Value(u"r1"));
    exchange(Constants::MN_SHIPYARD, "shipyard/construct",
             GameReply().raw("stuffs", R"([{"item_id": 4}, {"item_id": 5}])").raw("designs", "[]"),
             rt::make<cr::ShipyardConstructEvent>(u"d1", stuffs));
    EXPECT_EQ(sentParameters(), R"({"role_item_id":"d1","stuffs":["r1"]})");
    ASSERT_TRUE(model()->shipStuffsHashMap());
    EXPECT_EQ(model()->shipStuffsHashMap()->length(), 2);
    ASSERT_TRUE(model()->shipDesignsHashMap());
    // An empty "designs" list gives an empty map, not null; a missing key, tried next, is a
    // different case and leaves the map alone.
    EXPECT_EQ(model()->shipDesignsHashMap()->length(), 0);
    // Without the keys both maps stay.
    auto kept = model()->shipStuffsHashMap();
    exchange(Constants::MN_SHIPYARD, "shipyard/design_info", GameReply().result(), rt::make<cr::ShipyardGetDesignInfoEvent>());
    EXPECT_EQ(model()->shipStuffsHashMap(), kept);
}

TEST_F(ShipyardCommandsTest, AConstructionTheServerRefusesLeavesTheCatalogueAsItWas) {
    struct Case {
        const char* name;
        const char* type;
    } cases[] = {{"a design not owned", "ERROR_DESIGN_NOT_EXISTS"}, {"a missing stuff", "ERROR_STUFF_NOT_ENOUGH"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The maps are made by the model's own converters instead of by a request, so the only
        // exchange of each case is the refused one.
        auto stuffs = game::model::ShipyardModelLocator::getInstance()->getStuffHashMap(testsupport::json(R"([{"item_id": 4}])"));
        auto designs = game::model::ShipyardModelLocator::getInstance()->getDesignHashMap(testsupport::json("[]"));
        model()->shipStuffsHashMap(stuffs);
        model()->shipDesignsHashMap(designs);
        auto placed = rt::make<rt::Array>();
        placed->push(rt::Value(u"r1"));
        // The refusal also carries both lists, empty. If they were read in spite of the error, the
        // stuffs would shrink from one entry to none and both maps would be new objects.
        exchange(Constants::MN_SHIPYARD, "shipyard/construct",
                 GameReply().raw("stuffs", "[]").raw("designs", "[]").error(c.type, "TIP", "no"),
                 rt::make<cr::ShipyardConstructEvent>(u"d9", placed));
        EXPECT_EQ(model()->shipStuffsHashMap(), stuffs);
        EXPECT_EQ(model()->shipDesignsHashMap(), designs);
    }
}

TEST_F(ShipyardCommandsTest, TheSaleIsServedOnMainOnly) {
    ownShips({"a"});
    // A good reply is made ready although none should be used: if the request did go out, it would
    // be answered and the sale would show in the checks below.
    replyTo("shipyard/ship_sell", GameReply().raw("role_ship_id", R"("a")"));
    // Dispatched directly, because exchange() waits for a reply and would fail here, where the
    // absence of one is the expected result.
    MvcEventDispatcher::dispatchEvent(Constants::MN_SHIPYARD, rt::make<sb::ShipSellEvent>(u"a"));
    // Gives a wrongly sent request time to complete; without it the zero below would prove
    // nothing.
    settle();
    EXPECT_EQ(callsNamed("reply").size(), 0u);
    EXPECT_EQ(idsOf(game::model::MainModelLocator::getInstance()->main->ships()), "a");
}

}  // namespace
