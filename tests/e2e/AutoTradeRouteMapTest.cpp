// The route map end to end: from the home harbour the bottom bar's managed-trade button opens the
// automatic trade scene, which asks for the routes; the scripted route (a gold route, the fleet's
// one ship on a route) is drawn with its harbour points among the others, and a click on its take
// icon lands "autotrade/take", whose reply leaves the route no longer takeable and its icon gone.
#include <gtest/gtest.h>

#include <string>

#include "e2e/BundledClient.h"
#include "game/common/MapWheel.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/model/AutoTradeModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/autotrade/AutoTrade.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/GameUI.h"
#include "game/utils/HashMap.h"
#include "game/vo/autotrade/AutoTradeVO.h"
#include "game/vo/autotrade/RouteVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Http.h"
#include "rt/InputDriver.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"
#include "support/LocalServer.h"

namespace {

using testsupport::LocalServer;
using testsupport::namePath;
using game::vo::autotrade::RouteVO;

// The test works in rounds: a click through the input driver, a settle() on a condition that shows
// the reply has landed, then checks on the shared model singletons and on the map's display
// layers. The rounds build on each other, from harbour scene to route map to take.
class AutoTradeRouteMapTest : public BundledClientFixture {};

TEST_F(AutoTradeRouteMapTest, TheManagedTradeButtonShowsTheRoutesAndATakeLands) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto& manager = game::common::UIManager::getInstance();
    // The references stay bound to the locators' fields, so the same names show the state after
    // each reply.
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    const auto& trade = game::model::AutoTradeModelLocator::getInstance()->autoTrade;
    auto& input = player();
    auto hud = rt::as<game::module::gameUI::GameUI>(manager->iGameUI());
    ASSERT_TRUE(hud && hud->getBottomBar() && hud->getBottomBar()->inSideBtn());
    const auto& bar = hud->getBottomBar();
    input.clickOn(namePath(*bar->inSideBtn()));
    const auto harbourScene = static_cast<std::int32_t>(game::common::SceneName::MAIN_HARBOR);
    // Scene, button existence, stage and visibility are tested in this order because && stops at
    // the first failure, so the button is not dereferenced while it is still null.
    ASSERT_TRUE(settle([&] {
        return main->nowScene() == harbourScene && testsupport::wheelZooms() && bar->managedTradeBtn &&
               bar->managedTradeBtn->stage() && bar->managedTradeBtn->visible();
    }));
    EXPECT_NE(namePath(*bar->managedTradeBtn).indexOf(u"gameUI.bottomBar.harborLayer.managedTradeBtn"), -1);
    input.clickOn(namePath(*bar->managedTradeBtn));

    rt::Ref<game::module::autotrade::AutoTrade> map;
    // The map is fetched anew on each pass because it may not exist until the scene has opened.
    // Waiting for zero transfers as well keeps a reply still under way from changing the routes
    // during the checks. On failure the message prints -1 when there is no route dictionary.
    ASSERT_TRUE(settle([&] {
        map = game::module::autotrade::AutoTrade::existing();
        return main->nowScene() == static_cast<std::int32_t>(game::common::SceneName::AUTO_TRADE) && map &&
               map->stage() && map->_iconLayer->getChildByName(u"take_32") && rt::Http::activeTransfers() == 0;
    })) << "routes " << (trade->routes() ? trade->routes()->length() : -1);
    EXPECT_EQ(count(server, "autotrade/getdata"), 1u);
    ASSERT_TRUE(trade->routes());
    EXPECT_EQ(trade->routes()->length(), 1) << "one route for the one ship on a route";
    for (const char16_t* name : {u"harbor_1", u"harbor_2", u"harbor_3", u"harbor_4", u"harbor_6"})
        EXPECT_TRUE(map->_sailLayer->getChildByName(name)) << rt::String(name).toUtf8();
    ASSERT_TRUE(map->_routeLayer->getChildByName(u"route_32"));
    EXPECT_TRUE(map->goldRoute(map->_routeLayer->getChildByName(u"route_32").get())) << "drawn as the gold route";
    ASSERT_TRUE(settleRoleRefresh(server)) << "the chat's role refresh lands before the request that changes the role";
    // Read only after the role refresh has landed; a refresh arriving later could change the coins
    // and blur the comparison with the amount after the take.
    const double coins = main->role()->coins;

    input.clickOn(namePath(*map->_iconLayer->getChildByName(u"take_32")));
    // There is no settle() between the click and this check, so the icon has to go in the click's
    // own handling and not with the server's reply.
    EXPECT_FALSE(map->_iconLayer->getChildByName(u"take_32")) << "the icon goes at once";
    ASSERT_TRUE(settle([&] {
        // Looked up by key on each pass, with null while there is no dictionary, so the condition
        // below tests the route before reading its flag.
        const auto route = trade->routes() ? trade->routes()->getValueByKey(rt::Value(32u)).as<RouteVO>() : nullptr;
        return count(server, "autotrade/take") == 1 && route && !route->is_allow_take &&
               rt::Http::activeTransfers() == 0;
    }));
    const auto route = trade->routes()->getValueByKey(rt::Value(32u)).as<RouteVO>();
    EXPECT_EQ(route->total_profit, 3200u);
    EXPECT_GT(main->role()->coins, coins) << "the profit taken";
    EXPECT_FALSE(map->_iconLayer->getChildByName(u"take_32")) << "redrawn without it";
    EXPECT_TRUE(map->_routeLayer->getChildByName(u"route_32")) << "the route itself stays";
}

}  // namespace
