// The route window end to end: from the route map a click on a harbour without a route opens the
// route window with it as the target and the current harbour as the start, its fixed labels
// reading their texts ("Profit per run:", "Run time:"); a double click puts
// the first free captain and the first free ship into their slots, the preview's figures come,
// and the commission button lands "autotrade/set": the new route is in the model, the route map
// draws its line and the tab's remembered ship and captain are gone. A busy captain in the list's
// second row is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "e2e/BundledClient.h"
#include "game/common/Lang.h"
#include "game/common/MapWheel.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/components/Button.h"
#include "game/components/RadioButton.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/AutoTradeModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/autotrade/AutoTrade.h"
#include "game/module/autotrade/AutoTradeTab.h"
#include "game/module/autotrade/AutoTradeWindow.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/chatnew/textGo/TextGo.h"
#include "game/utils/HashMap.h"
#include "game/vo/autotrade/AutoTradeVO.h"
#include "game/vo/autotrade/RouteVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Http.h"
#include "rt/InputDriver.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"
#include "support/FeedbackLog.h"
#include "support/ButtonLabel.h"
#include "support/LocalServer.h"

namespace {

using game::module::autotrade::AutoTradeTab;
using game::vo::autotrade::RouteVO;
using testsupport::LocalServer;
using testsupport::namePath;

class AutoTradeRouteWindowTest : public BundledClientFixture {};

TEST_F(AutoTradeRouteWindowTest, ANewRouteFromAFreeHarbourIsCommissioned) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto& manager = game::common::UIManager::getInstance();
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    const auto& trade = game::model::AutoTradeModelLocator::getInstance()->autoTrade;
    auto& input = player();
    auto hud = rt::as<game::module::gameUI::GameUI>(manager->iGameUI());
    ASSERT_TRUE(hud && hud->getBottomBar() && hud->getBottomBar()->inSideBtn());
    const auto& bar = hud->getBottomBar();
    input.clickOn(namePath(*bar->inSideBtn()));
    const auto harbourScene = static_cast<std::int32_t>(game::common::SceneName::MAIN_HARBOR);
    ASSERT_TRUE(settle([&] {
        return main->nowScene() == harbourScene && testsupport::wheelZooms() && bar->managedTradeBtn &&
               bar->managedTradeBtn->stage() && bar->managedTradeBtn->visible();
    }));
    input.clickOn(namePath(*bar->managedTradeBtn));
    rt::Ref<game::module::autotrade::AutoTrade> map;
    ASSERT_TRUE(settle([&] {
        map = game::module::autotrade::AutoTrade::existing();
        return main->nowScene() == static_cast<std::int32_t>(game::common::SceneName::AUTO_TRADE) && map &&
               map->stage() && map->_sailLayer->getChildByName(u"harbor_5") && rt::Http::activeTransfers() == 0;
    }));

    // The chat server's welcome notice still crosses the map on the HUD's marquee: the player
    // waits until it has left the harbour.
    const auto marquee = rt::as<game::module::gameUI::chatnew::textGo::TextGo>(hud->textGo());
    ASSERT_TRUE(marquee);
    ASSERT_TRUE(settle([&] { return marquee->queue().empty(); }));
    input.clickOn(namePath(*map->_sailLayer->getChildByName(u"harbor_5")));
    rt::Ref<AutoTradeTab> tab;
    ASSERT_TRUE(settle([&] {
        auto window = game::module::autotrade::AutoTradeWindow::existing();
        tab = window ? window->autoTradeTab() : nullptr;
        return tab && tab->stage() && tab->currentTargetHarbor() && tab->captainList()->numChildren() > 0 &&
               rt::Http::activeTransfers() == 0;
    }));
    EXPECT_EQ(tab->currentTargetHarbor()->harbor_id, 5u);
    ASSERT_TRUE(tab->currentStartHarbor());
    EXPECT_EQ(tab->currentStartHarbor()->harbor_id, main->harbor()->harbor_id);
    // The tab's fixed labels and the harbour links show their whole texts (none cut to its
    // marker); no text of the tab is a missing one.
    std::vector<std::string> texts;
    const std::function<void(const rt::DisplayObjectContainer&)> collect = [&](const rt::DisplayObjectContainer& c) {
        for (std::int32_t i = 0; i < c.numChildren(); ++i) {
            const auto child = c.getChildAt(i);
            if (const auto field = rt::as<game::display::GameTextField>(child))
                texts.push_back(field->rt::TextField::text().toUtf8());
            if (const auto inner = rt::as<rt::DisplayObjectContainer>(child)) collect(*inner);
        }
    };
    collect(*tab);
    for (const std::string& label : {game::common::lang(u"200502").toUtf8(), game::common::lang(u"200503").toUtf8()}) {
        EXPECT_NE(label.find(':'), std::string::npos) << label;
        EXPECT_EQ(std::count(texts.begin(), texts.end(), label), 1) << label;
    }
    EXPECT_EQ(tab->port1Btn()->rt::TextField::text(), game::common::lang(u"9200115"));
    EXPECT_EQ(tab->port2Btn()->rt::TextField::text(), game::common::lang(u"9200116"));
    for (const std::string& text : texts) EXPECT_EQ(text.find("error id"), std::string::npos) << text;
    for (const auto& button : {tab->autoCommissionBtn, tab->commissionBtn, tab->cancelBtn})
        EXPECT_TRUE(testsupport::labelWhole(*button)) << button->label().toUtf8();

    // The last captain of the page, in the list's second row above the pager, is busy: a double
    // click on it is refused with the line that says so.
    const auto& captains = tab->captainList();
    ASSERT_EQ(captains->numChildren(), 5) << "the officers window's six but Jonas, who sails route 32";
    testsupport::FeedbackLog feedback;
    input.doubleClickOn(namePath(*captains->getChildAt(4)));
    const std::string busy = "feedback:" + game::common::lang(u"200520").toUtf8() + "|";
    ASSERT_TRUE(settle([&] { return std::find(feedback.lines.begin(), feedback.lines.end(), busy) != feedback.lines.end(); }));
    EXPECT_FALSE(tab->currentPartner());
    input.doubleClickOn(namePath(*captains->getChildAt(0)));
    ASSERT_TRUE(settle([&] { return tab->currentPartner() != nullptr; }));
    input.clickOn(namePath(*tab->findingRaido1));
    ASSERT_TRUE(settle([&] { return tab->shipList()->visible() && tab->shipList()->numChildren() > 0; }));
    input.doubleClickOn(namePath(*tab->shipList()->getChildAt(0)));
    ASSERT_TRUE(settle([&] {
        return tab->currentShip() && count(server, "autotrade/preview") >= 2 && rt::Http::activeTransfers() == 0 &&
               !tab->tradingProfits->htmlText().isEmpty();
    }));
    const auto ship = tab->currentShip()->role_ship_id;
    EXPECT_EQ(tab->currentShip()->slot, 0u) << "the first free ship";

    input.clickOn(namePath(*tab->commissionBtn));
    ASSERT_TRUE(settle([&] {
        const auto route = trade->routes() ? trade->routes()->getValueByKey(rt::Value(33u)).as<RouteVO>() : nullptr;
        return count(server, "autotrade/set") == 1 && route && rt::Http::activeTransfers() == 0;
    }));
    const auto route = trade->routes()->getValueByKey(rt::Value(33u)).as<RouteVO>();
    EXPECT_EQ(route->harbor_target_id, 5u);
    EXPECT_EQ(route->role_ship_id, ship);
    ASSERT_TRUE(settle([&] { return map->_routeLayer->getChildByName(u"line_" + rt::numberToString(route->harbor_start_id) + u"_5") ||
                                    map->_routeLayer->getChildByName(u"route_33"); }));
    EXPECT_FALSE(AutoTradeTab::tempShipSimpleVO());
    EXPECT_FALSE(AutoTradeTab::tempPartnerSimpleVO());
    EXPECT_FALSE(tab->currentShip());
}

}  // namespace
