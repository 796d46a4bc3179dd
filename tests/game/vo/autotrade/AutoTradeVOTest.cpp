// The auto-trade model: its start state, what each kind of reply writes and which properties it
// announces (a fresh routes map for every list, nothing for a partial reply without routes,
// nothing for equal preview numbers), the cargo stamp within one millisecond, and the route
// labels from the static harbour table.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/commands/autotrade/AutoTradeReplies.h"
#include "game/model/AutoTradeModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/model/PartnersModelLocator.h"
#include "game/model/ModelStaticSource.h"
#include "game/utils/HashMap.h"
#include "game/utils/bind/DataChangeEvent.h"
#include "game/vo/autotrade/AutoTradeVO.h"
#include "game/vo/autotrade/RouteVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "rt/DynObject.h"
#include "support/Json.h"
#include "support/ManualClockFixture.h"
#include "support/TraceRecorder.h"
#include "../../commands/RefusedRecords.h"

using game::commands::autotrade::AutoTradeReplies;
using game::vo::autotrade::AutoTradeVO;
using game::vo::autotrade::RouteVO;
using testsupport::json;

namespace {

// The static harbour table holds harbours 1 "Lisbon" and 2 "Seville".
class HarbourSource : public modeltest::ModelStaticSource {
public:
    // Only the harbour table is replaced; other names go on to the base source.
    rt::Value getJson(const rt::String& name, bool keep) override {
        if (name == u"HarborsStaticData")
            return testsupport::json(R"([{"harbor_id":1,"title":"Lisbon"},{"harbor_id":2,"title":"Seville"}])");
        return ModelStaticSource::getJson(name, keep);
    }
    // The source and the language are put in place before initStaticData(), so that the tables are
    // built from this harbour list. The language answers with "text:<id>", which the label test
    // relies on.
    static void install() {
        game::common::CommonNew::res() = rt::make<HarbourSource>();
        game::common::CommonNew::config() = rt::make<Language>();
        game::common::StaticData::getInstance()->initStaticData();
        rt::EventLoop::current().advance(0);
    }
};

// The replies write to the model held by the locator, so the fixture watches that same object and
// notes the name of each property it announces, in order.
class AutoTradeVOTest : public ManualClockFixture {
protected:
    void SetUp() override {
        ManualClockFixture::SetUp();
        HarbourSource::install();
        trade = game::model::AutoTradeModelLocator::getInstance()->autoTrade;
        // The listener is added after the tables are installed. Tests clear the list again just
        // before the step they measure.
        trade->addEventListener(u"change", [this](rt::Event& e) {
            // The cast is to a reference, so a "change" event of another type throws instead of
            // being missed.
            changes.push_back(dynamic_cast<game::utils::bind::DataChangeEvent&>(e).valueName.toUtf8());
        });
    }
    static rt::Ref<rt::DynObject> object(const char* text) { return json(text).as<rt::DynObject>(); }
    // Sends a reply along the path of the whole trade reply, which also sets the pick state back
    // to 0 at its end.
    static void full(const char* reply) { game::model::MainModelLocator::getInstance()->updataAutoTradeData(json(reply), u"autotrade/get_data"); }
    rt::Ref<AutoTradeVO> trade;
    std::vector<std::string> changes;
};

TEST_F(AutoTradeVOTest, StartsEmptyAndEveryRepliedListIsAFreshMapThatNotifies) {
    EXPECT_FALSE(trade->routes());
    EXPECT_FALSE(trade->selectRoute());
    EXPECT_EQ(trade->profit() + trade->runtime() + trade->gold_profit() + trade->browswState(), 0u);
    // The discount is signed, unlike the four figures summed above, and is therefore checked on
    // its own.
    EXPECT_EQ(trade->discount(), 0);

    struct Case {
        const char* name;
        const char* reply;
        int routes;  // -1: unchanged
        std::vector<std::string> changes;
    };
    // The cases run in order on one model, so each starts from what the one before left. The same
    // list sent twice is announced twice, because each list builds a new map.
    const std::vector<Case> cases = {
        {"an empty list", R"({"routes":[]})", 0, {"routes"}},
        {"two routes", R"({"routes":[{"id":4},{"id":5}]})", 2, {"routes"}},
        {"the same list again", R"({"routes":[{"id":4},{"id":5}]})", 2, {"routes"}},
        {"routes that are no list: refused, the routes held kept", R"({"routes":"bad"})", -1, {}},
        {"cargo without its total", R"({"cargo_spaces":"12"})", -1, {"updataAutoTradeCargo"}},
        {"no routes at all", R"({"harbors":[]})", -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A pick state other than 0 makes the reset at the end of the reply a real change. Without
        // it nothing would be announced for the reset, and pop_back() below would drop another
        // name or act on an empty vector.
        trade->browswState(2);
        const auto before = trade->routes();
        // Cleared only now, since setting the pick state has itself added a name.
        changes.clear();
        full(c.reply);
        changes.pop_back();  // the pick state back to 0, always last
        EXPECT_EQ(trade->browswState(), 0u);
        EXPECT_EQ(changes, c.changes);
        if (c.routes < 0) {
            // Compares the map object itself, so an equal copy would fail here as well.
            EXPECT_EQ(trade->routes(), before);
        } else {
            ASSERT_TRUE(trade->routes());
            EXPECT_EQ(trade->routes()->length(), c.routes);
        }
    }
    // The text "12" was stored as a number and outlived the later reply that carried no cargo.
    EXPECT_EQ(trade->cargo_spaces, 12u);
    EXPECT_EQ(trade->cargo_total, 0u);
}

// A missing key means two things here: without "routes" the held map stays, but a preview without
// a gold profit sets that figure to 0.
TEST_F(AutoTradeVOTest, PartialRepliesWriteOnlyWhatTheyCarry) {
    full(R"({"routes":[{"id":4}]})");
    const auto routes = trade->routes();
    changes.clear();
    // The held map must remain the very same object, with no announcement.
    AutoTradeReplies::storeRoutes(u"AutoTradeTakeCommand", u"autotrade/take", object(R"({"cd":{}})"));
    EXPECT_EQ(trade->routes(), routes) << "a take or gold-route reply without routes";
    EXPECT_TRUE(changes.empty());
    // The list replaces the held one and is not merged into it: route 4 comes again, route 6 is
    // new, and the length is 2.
    AutoTradeReplies::storeRoutes(u"AutoTradeTakeCommand", u"autotrade/take", object(R"({"routes":[{"id":4,"is_allow_take":false},{"id":6}]})"));
    EXPECT_EQ(trade->routes()->length(), 2);
    EXPECT_EQ(changes, std::vector<std::string>{"routes"});

    struct Case {
        const char* name;
        const char* reply;
        std::uint32_t profit, runtime, gold;
        std::int32_t discount;
        std::vector<std::string> changes;
    };
    // Each row is measured against the figures left by the row before. In the third, the gold
    // profit falls from 1800 to 0 and is the only change. In the last, text and null both read as
    // 0 while -2 is kept, and the gold profit is not announced because it was already 0.
    const std::vector<Case> cases = {
        {"all four", R"({"profit":1200,"runtime":3600,"discount":5,"gold_profit":1800})", 1200, 3600, 1800, 5,
         {"profit", "runtime", "discount", "gold_profit"}},
        {"the same numbers", R"({"profit":1200,"runtime":3600,"discount":5,"gold_profit":1800})", 1200, 3600, 1800, 5, {}},
        {"no gold profit", R"({"profit":1200,"runtime":3600,"discount":5})", 1200, 3600, 0, 5, {"gold_profit"}},
        {"bad numbers", R"({"profit":"x","runtime":null,"discount":-2})", 0, 0, 0, -2, {"profit", "runtime", "discount"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        changes.clear();
        AutoTradeReplies::storePreview(object(c.reply));
        EXPECT_EQ(trade->profit(), c.profit);
        EXPECT_EQ(trade->runtime(), c.runtime);
        EXPECT_EQ(trade->gold_profit(), c.gold);
        EXPECT_EQ(trade->discount(), c.discount);
        EXPECT_EQ(changes, c.changes);
    }
}

// The cargo is announced through a stamp, so the stamp has to differ at every store, even when the
// numbers 1 and 2 are the same as before.
TEST_F(AutoTradeVOTest, TheCargoStampChangesOnEveryStoreAlsoWithinOneMillisecond) {
    std::vector<double> stamps;
    // The manual clock stands still during the loop, so all three stores fall in the same
    // millisecond.
    for (int i = 0; i < 3; ++i) {
        trade->updataAutoTradeCargo(1, 2);
        stamps.push_back(trade->_updataAutoTradeCargo);
    }
    // Once the clock moves on, the new stamp must still lie above those given out while it stood
    // still.
    advance(5);
    trade->updataAutoTradeCargo(1, 2);
    stamps.push_back(trade->_updataAutoTradeCargo);
    EXPECT_EQ(changes.size(), 4u);
    // Strictly greater is required: an equal stamp would look like no change.
    for (std::size_t i = 1; i < stamps.size(); ++i) EXPECT_GT(stamps[i], stamps[i - 1]);
}

TEST_F(AutoTradeVOTest, ARouteIsKeyedByItsIdAndLabelledByItsHarbours) {
    struct Case {
        const char* row;
        std::string label;
    };
    // Id 0 gives a fixed text whatever its harbours are. A gold route gets its mark directly after
    // the second harbour, and a harbour missing from the table is shown by its number, here 77.
    const std::vector<Case> cases = {
        {R"({"id":0,"harbor_start_id":1,"harbor_target_id":2})", "text:200522"},
        {R"({"id":3,"harbor_start_id":1,"harbor_target_id":2})", "Lisbon <-> Seville"},
        {R"({"id":3,"harbor_start_id":2,"harbor_target_id":1,"is_gold_route":true})", "Seville <-> Lisbontext:200528"},
        {R"({"id":3,"harbor_start_id":1,"harbor_target_id":77})", "Lisbon <-> 77"},
    };
    for (const Case& c : cases) {
        auto route = RouteVO::getInstanceByObject(json(c.row));
        EXPECT_EQ(route->label().toUtf8(), c.label) << c.row;
        // The key and data() are both the route's id, so a route can be looked up by the value
        // that a list hands back.
        EXPECT_EQ(rt::toUint32(route->hashMapKey()), route->id);
        EXPECT_EQ(route->data(), route->id);
    }
    // A second record of one id takes over the key.
    auto map = trade->getRoutesHashMap(json(R"([{"id":4,"profit":1},{"id":4,"profit":2}])"));
    EXPECT_EQ(map->getValueByKey(rt::Value(4u)).as<RouteVO>()->profit, 2u);
    auto route = RouteVO::getInstanceByObject(json(R"({"id":9,"role_ship_id":"s1","is_allow_take":true,"total_profit":"70"})"));
    EXPECT_EQ(route->role_ship_id.toUtf8(), "s1");
    EXPECT_TRUE(route->is_allow_take);
    // The total arrives as the text "70" and is read as a number; the partner id, absent from the
    // row, reads as an empty text.
    EXPECT_EQ(route->total_profit, 70u);
    EXPECT_EQ(route->role_partner_id.toUtf8(), "");
}

TEST_F(AutoTradeVOTest, SettingTheSelectedRouteItHoldsAnnouncesNothing) {
    auto route = RouteVO::getInstanceByObject(json(R"({"id":3})"));
    trade->selectRoute(route);
    // Drops what the first selection announced, so that only the repeated one is measured.
    changes.clear();
    trade->selectRoute(route);
    EXPECT_TRUE(changes.empty());
}

// Each form of junk where the routes or the officers of a reply belong (the whole trade reply's,
// a take's or a gold route's) is refused with one failure logged, and the routes and officers
// held stay; a good list is applied.
TEST_F(AutoTradeVOTest, RoutesOrOfficersThatAreNoneAreRefusedAndTheHeldOnesKept) {
    const auto& partners = game::model::PartnersModelLocator::getInstance()->partnersVO;
    // One place where a list can arrive: the tag its failure is logged under, the key, a valid
    // record, a record without its id, a record with an object where a plain value belongs, the
    // call that delivers the reply, and the count now held.
    struct Place {
        const char* owner;
        std::string key, good, unnamed, fieldAsObject;
        std::function<void(const std::string& reply)> answer;
        std::function<int()> held;
    };
    // Reports -1 when there is no map, so that a lost map is not mistaken for an empty one.
    const auto routes = [this] { return trade->routes() ? trade->routes()->length() : -1; };
    const auto officers = [&] { return partners->partnersHashMap() ? partners->partnersHashMap()->length() : -1; };
    // The command name passed here is also the tag under which this path logs its failure, hence
    // the same text as owner below.
    const auto take = [](const std::string& reply) {
        AutoTradeReplies::storeRoutes(u"AutoTradeTakeCommand", u"autotrade/take", json(reply.c_str()).as<rt::DynObject>());
    };
    const auto whole = [](const std::string& reply) { full(reply.c_str()); };
    const std::vector<Place> places = {
        {"MainModelLocator", "routes", R"({"id":4,"profit":10})", R"({"profit":10})", R"({"id":4,"profit":{}})", whole, routes},
        {"AutoTradeTakeCommand", "routes", R"({"id":4,"profit":10})", R"({"profit":10})", R"({"id":4,"runtime":{}})", take, routes},
        {"MainModelLocator", "partners", R"({"role_partner_id":"p1","rare":2})", R"({"rare":2})",
         R"({"role_partner_id":"p1","route_id":{}})", whole, officers},
    };
    for (const Place& place : places) {
        const auto forms = refusedrecords::listForms(place.good, place.unnamed, place.fieldAsObject);
        for (const auto& form : forms) {
            SCOPED_TRACE(std::string(place.owner) + " " + place.key + ": " + form.name);
            // Three routes and three officers are stored anew before each form. The count 3 then
            // tells a kept list from an emptied one and from the single good record.
            full(R"({"routes":[{"id":1},{"id":2},{"id":3}],"partners":[{"role_partner_id":"a"},{"role_partner_id":"b"},{"role_partner_id":"c"}]})");
            // Recording starts after the seeding reply, so only lines from the refused reply are
            // counted.
            testsupport::TraceRecorder trace;
            place.answer("{\"" + place.key + "\":" + form.json + "}");
            EXPECT_EQ(place.held(), 3);
            std::vector<std::string> failures;
            for (const auto& line : trace.tagged(place.owner))
                if (line.text.find("step failed") != std::string::npos) failures.push_back(line.text);
            // One failure is expected for the whole reply, not one per record. The check stops the
            // test when it fails, because the next line reads the first element.
            ASSERT_EQ(failures.size(), 1u);
            EXPECT_NE(failures[0].find("\"" + place.key + "\""), std::string::npos) << failures[0];
        }
        // After the last refusal a good list must still get through: its one record replaces the
        // three held, so the count becomes 1.
        place.answer("{\"" + place.key + "\":[" + place.good + "]}");
        EXPECT_EQ(place.held(), 1) << place.owner << " " << place.key;
    }
}

}  // namespace
