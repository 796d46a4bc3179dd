// The shipyard end to end: the bundled client reaches the main city against the bundled servers,
// the main city's shipyard button opens the shipyard window on its market tab with the five tabs
// in their order, the tab bar switches to the detail tab, and a "close" on the shipyard's
// channel closes the window. The purchase road: the market lists the scripted offers less the
// owned design, a chosen offer is bought through the pay panel, the reply's ship becomes the
// player's selected ship with the reply's coins beside every ship the fleet had, every window
// closes and the new-ship notice shows the ship with its design's introduction, skill and values
// and its cabins; reopened, the market (the sequence's second answer) no longer lists it, and the
// refit tab's automatic refit of the bought ship is answered for that ship.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/events/core/CloseEvent.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/GameUI.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/shipyard/reform/AutoReformSpacesWindow.h"
#include "game/module/shipyard/reform/ShipReformTab.h"
#include "game/components/Alert.h"
#include "game/common/ServiceList.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/module/shipyard/Shipyard.h"
#include "game/module/shipyard/ShipSkillSprite.h"
#include "game/module/shipyard/ShowNewShipNotifyPanel.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/MovieClip.h"
#include "rt/kit/GBox.h"
#include "game/module/shipyard/shipDetail/ShipDetailTab.h"
#include "game/module/shipyard/shipbuilding/ShipBuildingTab.h"
#include "game/model/ShipyardModelLocator.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/shipyard/ShipsVO.h"
#include "rt/InputDriver.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"
#include "e2e/BundledClient.h"
#include "support/LocalServer.h"
#include "support/SourceDir.h"

namespace {

using game::module::shipyard::Shipyard;
using testsupport::LocalServer;
using testsupport::namePath;

class ShipyardTest : public BundledClientFixture {};

TEST_F(ShipyardTest, TheShipyardButtonOpensTheShipyardOnItsMarketTab) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
    ASSERT_TRUE(hud && hud->getBottomBar() && hud->getBottomBar()->battleReportBtn);
    ASSERT_TRUE(hud->getBottomBar()->battleReportBtn->visible()) << "the bundled role has the shipyard open";
    ASSERT_TRUE(openShipyard());
    const auto shipyard = Shipyard::existing();
    EXPECT_EQ(shipyard->panel().get(), static_cast<game::display::GameSprite*>(shipyard->shipBuildingTab().get()));
    std::vector<std::string> names;
    for (const auto& tab : shipyard->tabBtnBar()->list()) names.push_back(tab->name().toUtf8());
    EXPECT_EQ(names, (std::vector<std::string>{"shipBuildingTab", "shipDetailTab", "shipReformTab", "shipInheritTab",
                                                "shipCreateTab"}));

    input.clickOn(namePath(*shipyard->tabButton(u"shipDetailTab")));
    ASSERT_TRUE(settle([&] {
        return shipyard->panel().get() == static_cast<game::display::GameSprite*>(shipyard->shipDetailTab().get());
    }));

    game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_SHIPYARD)
        ->dispatchEvent(rt::make<game::events::core::CloseEvent>(game::events::core::CloseEvent::CLOSE));
    ASSERT_TRUE(settle([&] { return !shipyard->stage(); }));
}

// The ship_ids the market tab lists, in order.
std::vector<std::uint32_t> offered(const game::module::shipyard::shipbuilding::ShipBuildingTab& tab) {
    std::vector<std::uint32_t> out;
    const auto& list = tab.list();
    for (int i = 0; i < list->numChildren(); ++i)
        if (auto cell = rt::as<game::module::shipyard::ShipItem>(list->getChildAt(i)))
            if (auto ship = cell->data().as<game::vo::shipyard::ShipSimpleVO>()) out.push_back(ship->ship_id);
    return out;
}

TEST_F(ShipyardTest, AShipBoughtInTheMarketIsTheNewSelectedShipAndLeavesTheMarket) {
    using game::module::shipyard::ShipItem;
    using game::module::shipyard::ShowNewShipNotifyPanel;
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
    ASSERT_TRUE(hud && hud->getBottomBar() && hud->getBottomBar()->battleReportBtn);
    const auto& button = hud->getBottomBar()->battleReportBtn;
    input.clickOn(namePath(*button));
    ASSERT_TRUE(settle([&] {
        return Shipyard::exists() && Shipyard::existing()->shipBuildingTab()->list()->numChildren() > 0;
    }));
    const auto market = Shipyard::existing()->shipBuildingTab();
    // The scripted offers by rarity, the owned design 2 left out, each named by its title.
    EXPECT_EQ(offered(*market), (std::vector<std::uint32_t>{8, 7, 6, 3, 4, 5}));
    std::vector<std::string> shownNames;
    const auto& cells = market->list();
    for (int i = 0; i < cells->numChildren(); ++i)
        if (auto c = rt::as<ShipItem>(cells->getChildAt(i))) shownNames.push_back(c->nameText->text().toUtf8());
    EXPECT_EQ(shownNames, (std::vector<std::string>{"Argosy", "Galleon", "Carrack", "Cog", "Hulk", "Pinnace"}));

    const auto cell = testsupport::cellOf<ShipItem>(*market->list(), [](const rt::Value& d) {
        auto s = d.as<game::vo::shipyard::ShipSimpleVO>();
        return s && s->ship_id == 5;
    });
    ASSERT_TRUE(cell);
    input.clickOn(namePath(*cell));
    ASSERT_TRUE(settle([&] {
        const auto& chosen = game::model::ShipyardModelLocator::getInstance()->sellShips->selectedShip();
        return chosen && chosen->ship_id == 5;
    }));
    input.clickOn(namePath(*market->buyBtn));
    ASSERT_TRUE(settle([] { return game::module::PayPanel::exists() && game::module::PayPanel::existing()->isShow(); }));
    const auto pay = game::module::PayPanel::existing();
    EXPECT_TRUE(pay->line13HBox->visible()) << "5000 of the role's 12000 coins: the coins line";
    ASSERT_TRUE(settleRoleRefresh(server)) << "the chat's role refresh lands before the request that changes the role";
    input.clickOn(namePath(*pay->okBtn));

    const auto& main = game::model::MainModelLocator::getInstance()->main;
    ASSERT_TRUE(settle([&] {
        return ShowNewShipNotifyPanel::exists() && ShowNewShipNotifyPanel::existing()->movie() &&
               ShowNewShipNotifyPanel::existing()->movie()->visible();
    }));
    EXPECT_EQ(count(server, "shipyard/ship_buy"), 1u);
    ASSERT_TRUE(main->selectShip());
    EXPECT_EQ(main->selectShip()->role_ship_id, u"rs105");
    EXPECT_EQ(main->selectShip()->ship_id, 5u);
    // The fleet holds the new ship beside every ship it had.
    std::vector<std::string> held;
    for (int i = 0; i < main->ships()->length(); ++i)
        held.push_back(main->ships()->getValueByIndex(i).as<game::vo::shipyard::ShipSimpleVO>()->role_ship_id.toUtf8());
    std::sort(held.begin(), held.end());
    EXPECT_EQ(held, (std::vector<std::string>{"rs1", "rs105", "rs2", "rs3"}));
    EXPECT_EQ(main->role()->coins, 7000);
    EXPECT_FALSE(Shipyard::existing()->stage()) << "every window closed";
    const auto notice = ShowNewShipNotifyPanel::existing();
    ASSERT_TRUE(notice->movie()->parent());
    EXPECT_EQ(notice->movie()->parent()->name(), u"topLayer");
    EXPECT_EQ(notice->titleText->text(), main->selectShip()->title);
    EXPECT_FALSE(main->selectShip()->title.isEmpty());
    // The design's introduction, skill and values, and the bought ship's cabins by kind.
    EXPECT_NE(notice->_introductionText->text().indexOf(u"A small, fast tender"), -1) << notice->_introductionText->text().toUtf8();
    EXPECT_EQ(notice->shipSkillSprite()->magicText->text(), u"Fleet Runner");
    EXPECT_EQ(notice->shipSkillSprite()->sailorText->text(), u"83");
    EXPECT_EQ(notice->shipSkillSprite()->supplyText->text(), u"78");
    EXPECT_EQ(notice->shipSkillSprite()->speedText->text(), u"17");
    for (const auto& [clip, shown] : {std::pair{u"sailorMc", u"x 2"}, std::pair{u"paocangMc", u"x 2"},
                                      std::pair{u"supplyMc", u"x 3"}, std::pair{u"cargoMc", u"x 4"}})
        EXPECT_EQ(notice->cabinText(clip), shown) << rt::String(clip).toUtf8();

    // Closed and reopened: the second answer's list, without the design bought.
    input.clickOn(namePath(*notice->singlePanel()->closeBtn()));
    ASSERT_TRUE(settle([&] { return !notice->movie()->visible(); }));
    input.clickOn(namePath(*button));
    ASSERT_TRUE(settle([&] { return count(server, "shipyard/ships") == 2 && market->list()->numChildren() > 0; }));
    EXPECT_EQ(offered(*market), (std::vector<std::uint32_t>{8, 7, 6, 3, 4}));

    // The refit tab lists the bought ship; chosen, its automatic refit for battle is answered for
    // that ship: the preview window shows it, no refusal shows.
    const auto reform = Shipyard::existing()->shipReformTab();
    input.clickOn(namePath(*Shipyard::existing()->tabButton(u"shipReformTab")));
    ASSERT_TRUE(settle([&] { return reform->stage() && reform->shipData(); }));
    const auto bought = testsupport::cellOf<ShipItem>(*reform->list(), [](const rt::Value& d) {
        auto s = d.as<game::vo::shipyard::ShipSimpleVO>();
        return s && s->role_ship_id == u"rs105";
    });
    ASSERT_TRUE(bought) << "the refit tab lists the bought ship";
    input.clickOn(namePath(*bought));
    ASSERT_TRUE(settle([&] { return reform->selectShip() && reform->selectShip()->role_ship_id == u"rs105"; }));
    input.clickOn(namePath(*reform->embattleBtn));
    ASSERT_TRUE(settle([&] { return testsupport::answered(server, game::common::ServiceList::AUTO_REFORM_PREVIEW); }));
    using game::module::shipyard::reform::AutoReformSpacesWindow;
    ASSERT_TRUE(settle([] { return AutoReformSpacesWindow::exists() && AutoReformSpacesWindow::existing()->selectShip(); }));
    EXPECT_EQ(AutoReformSpacesWindow::existing()->selectShip()->role_ship_id, u"rs105");
    EXPECT_EQ(AutoReformSpacesWindow::existing()->selectShip()->ship_id, 5u);
    EXPECT_FALSE(testsupport::shownAlertButton(game::components::Alert::OK())) << "no refusal";
}

}  // namespace
