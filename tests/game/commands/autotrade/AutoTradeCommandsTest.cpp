// The seven route requests against the scripted game server: each event heard on the auto-trade
// channel once its controller exists, with its action, requester and exact parameters (in the
// event's order); what
// each reply leaves in the model, after success and after a failure; the route window's
// remembered ship and captain forgotten only by a successful set, auto-set or cancel; and two
// previews in flight, of which only the newer lands.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/controls/AutoTradeController.h"
#include "game/events/autotrade/AutoSetAutoTradeEvent.h"
#include "game/events/autotrade/AutotradeTakeEvent.h"
#include "game/events/autotrade/CancelAutoTradeEvent.h"
#include "game/events/autotrade/ChangeSetGoldRouteEvent.h"
#include "game/events/autotrade/GetAutoTradeDataEvent.h"
#include "game/events/autotrade/PreviewAutoTradeEvent.h"
#include "game/events/autotrade/SetAutoTradeEvent.h"
#include "game/model/AutoTradeModelLocator.h"
#include "game/model/ModelStaticSource.h"
#include "game/module/autotrade/AutoTradeTab.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/Service.h"
#include "game/utils/HashMap.h"
#include "game/vo/autotrade/AutoTradeVO.h"
#include "game/vo/autotrade/RouteVO.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "support/GameServerFixture.h"
#include "support/Json.h"
#include "rt/Array.h"

namespace {

using namespace game::events::autotrade;
using game::common::Constants;
using game::module::autotrade::AutoTradeTab;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using game::vo::autotrade::RouteVO;
using testsupport::GameReply;

// Fixture for the auto-trade channel. It installs the channel's controller, keeps the auto-trade
// model, and offers helpers that put the routes and the window's remembered choice into short
// forms that can be compared.
class AutoTradeCommandsTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        modeltest::ModelStaticSource::install();
        game::wireClient();
        // The auto-trade events are heard once this controller exists, so it has to be installed
        // before the first exchange.
        game::mvc::control::FrontController::install<game::controls::AutoTradeController>();
        trade = game::model::AutoTradeModelLocator::getInstance()->autoTrade;
    }
    // Waits for the total number of handled replies, which the fixture keeps in a counter instead
    // of reading it before each event. It holds as long as each exchange brings exactly one reply;
    // events sent without this helper would put the counter behind.
    void exchange(const std::string& action, const GameReply& r, const rt::Ref<MvcEvent>& e) {
        replyTo(action, r);
        MvcEventDispatcher::dispatchEvent(Constants::MN_AUTOTRADE, e);
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action;
    }
    // Puts an empty ship and an empty partner in the tab's static fields. The tests look at
    // whether they are there, not at what they hold.
    static void remember() {
        AutoTradeTab::tempShipSimpleVO() = rt::make<game::vo::shipyard::ShipSimpleVO>();
        AutoTradeTab::tempPartnerSimpleVO() = rt::make<game::vo::partners::PartnerSimpleVO>();
    }
    // True only while both are held; losing either one makes it false.
    static bool remembered() { return AutoTradeTab::tempShipSimpleVO() && AutoTradeTab::tempPartnerSimpleVO(); }
    // Gives the routes as ids in list order, with a "t" after a route that may be taken: "7t,8" is
    // a takeable 7 and a plain 8. No route map at all is "none", while an empty one gives an empty
    // text.
    std::string routeIds() const {
        if (!trade->routes()) return "none";
        std::string s;
        for (const rt::Value& v : trade->routes()->arr()->items())
            s += (s.empty() ? "" : ",") + std::to_string(v.as<RouteVO>()->id) + (v.as<RouteVO>()->is_allow_take ? "t" : "");
        return s;
    }
    rt::Ref<game::vo::autotrade::AutoTradeVO> trade;
    // Replies expected so far. GoogleTest makes a new fixture object for each test, so it starts
    // from 0 each time.
    std::size_t handled = 0;
};

// Each request runs twice from the same starting state, first answered with an error and then with
// routes. As the failure must leave the state alone, the second run needs no new setup.
TEST_F(AutoTradeCommandsTest, EachRequestSendsItsActionOnItsRequesterAndAppliesItsReply) {
    struct Case {
        const char* name;
        // A factory instead of an event, because each case sends two and each exchange should get
        // a fresh one.
        std::function<rt::Ref<MvcEvent>()> make;
        std::string action;
        // The name under which the request's service is looked up; each of the seven actions has
        // its own.
        const char16_t* requester;
        std::string parameters;
        std::string routesAfter;   // after the reply with routes [7 takeable]
        bool pickStateReset;       // browswState back to 0
        bool forgetsTheNewRoute;   // the tab's remembered ship and captain cleared
    };
    // Preview is the one case that expects "1" after a reply with routes: it ignores them. Take
    // and set gold route do accept the routes but leave browswState and the remembered choice
    // alone. Getdata resets the state yet keeps the choice, which set, cancel and autoset forget.
    const std::vector<Case> cases = {
        {"getdata", [] { return rt::make<GetAutoTradeDataEvent>(); }, "autotrade/getdata", u"autotrade1", "{}", "7t",
         true, false},
        {"set", [] { return rt::make<SetAutoTradeEvent>(u"", u"p2", 3, 4, true, false); }, "autotrade/set",
         u"autotrade2",
         R"({"role_ship_id":"","role_partner_id":"p2","harbor_start_id":3,"harbor_target_id":4,"set_gold_route":true,"auto_token":false})",
         "7t", true, true},
        {"cancel", [] { return rt::make<CancelAutoTradeEvent>(42); }, "autotrade/cancel", u"autotrade3",
         R"({"route_id":42})", "7t", true, true},
        {"preview", [] { return rt::make<PreviewAutoTradeEvent>(u"s1", u"p2", 3, 4); }, "autotrade/preview",
         u"autotrade4", R"({"role_ship_id":"s1","role_partner_id":"p2","harbor_start_id":3,"harbor_target_id":4})",
         "1", false, false},
        {"autoset", [] { return rt::make<AutoSetAutoTradeEvent>(3, 4, false, true); }, "autotrade/autoset",
         u"autotrade5", R"({"harbor_start_id":3,"harbor_target_id":4,"set_gold_route":false,"auto_token":true})", "7t",
         true, true},
        {"take", [] { return rt::make<AutotradeTakeEvent>(7); }, "autotrade/take", u"autotrade6", R"({"route_id":7})",
         "7t", false, false},
        {"set gold route", [] { return rt::make<ChangeSetGoldRouteEvent>(7, true); }, "autotrade/set_gold_route",
         u"autotrade7", R"({"route_id":7,"auto_token":true})", "7t", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A failure first: nothing changes.
        trade->routes(trade->getRoutesHashMap(testsupport::json(R"([{"id":1}])")));
        // Any value but 0 would do: a reset can only be seen if the state starts elsewhere.
        trade->browswState(2);
        remember();
        exchange(c.action, GameReply().error("ERROR", c.action), c.make());
        EXPECT_EQ(server.requests().back().path, "/" + c.action);
        EXPECT_EQ(sentParameters(), c.parameters);
        // The service of this requester must have recorded the action, which shows that the
        // request went out through it and not through another one.
        EXPECT_EQ(game::net::Service::getInstance(c.requester)->monitorNetVO()->action.toUtf8(), c.action);
        // The error reply leaves the prepared route 1, state 2 and the remembered choice in place,
        // and these are what the next exchange starts from.
        EXPECT_EQ(routeIds(), "1");
        EXPECT_EQ(trade->browswState(), 2u);
        EXPECT_TRUE(remembered());

        // Route 7 differs from the prepared 1 and is takeable, so "7t" can only come from this
        // reply.
        exchange(c.action, GameReply().raw("routes", R"([{"id":7,"is_allow_take":true}])"), c.make());
        EXPECT_EQ(routeIds(), c.routesAfter);
        EXPECT_EQ(trade->browswState(), c.pickStateReset ? 0u : 2u);
        // The expectation is the reverse of the flag: a case that forgets the new route must end
        // with remembered() false.
        EXPECT_EQ(remembered(), !c.forgetsTheNewRoute);
    }
}

// The take reply stores route 7 without the takeable mark. The full list that follows replaces it
// as a whole, giving "7t,8", so nothing of the earlier reply outlives it.
TEST_F(AutoTradeCommandsTest, AFullReplyAfterATakeDecidesTheRoutes) {
    exchange("autotrade/take", GameReply().raw("routes", R"([{"id":7}])"), rt::make<AutotradeTakeEvent>(7));
    // Moved off 0 so that the reset by the getdata reply can be seen below.
    trade->browswState(1);
    exchange("autotrade/getdata", GameReply().raw("routes", R"([{"id":7,"is_allow_take":true},{"id":8}])"),
             rt::make<GetAutoTradeDataEvent>());
    EXPECT_EQ(routeIds(), "7t,8");
    EXPECT_EQ(trade->browswState(), 0u);
    // A take reply without routes leaves them.
    exchange("autotrade/take", GameReply(), rt::make<AutotradeTakeEvent>(7));
    EXPECT_EQ(routeIds(), "7t,8");
}

// Both previews go out before either is answered. The profit tells the replies apart: 11 belongs
// to the older request and 22 to the newer.
TEST_F(AutoTradeCommandsTest, OfTwoPreviewsInFlightOnlyTheNewerReachesTheModel) {
    // The server answers each preview with its own start harbour as the profit.
    server.setResponder("/autotrade/preview", [](const testsupport::RecordedRequest& r) {
        // Reads the start harbour back out of the request body. If it is not found the profit
        // becomes 0, which matches neither request and fails the last check.
        std::smatch m;
        std::regex_search(r.body, m, std::regex("\"harbor_start_id\":([0-9]+)"));
        return testsupport::HttpReply::json(GameReply().raw("profit", m.empty() ? "0" : m[1].str()).text());
    });
    // Sent directly, not through exchange, since that helper would wait for the first reply and
    // the two would never overlap.
    MvcEventDispatcher::dispatchEvent(Constants::MN_AUTOTRADE, rt::make<PreviewAutoTradeEvent>(u"s1", u"p1", 11, 4));
    MvcEventDispatcher::dispatchEvent(Constants::MN_AUTOTRADE, rt::make<PreviewAutoTradeEvent>(u"s1", u"p1", 22, 4));
    ASSERT_TRUE(waitForCalls("reply", 1));
    // Gives a second reply the chance to arrive, so that the count below shows the older one was
    // dropped and not merely late.
    settle();
    EXPECT_EQ(callsNamed("reply").size(), 1u);
    // A profit of 11 here would mean that the older preview had landed.
    EXPECT_EQ(trade->profit(), 22u);
}

}  // namespace
