// The cabin refit end to end: from the main city's shipyard button to the refit tab, the ship
// with the empty cabin, the cabin, a gun deck in the cabin space window and its OK; the scripted
// "shipyard/reform_add" reply lands in the player's ships, the tab's cabins and the role's gold.
// The sale from the detail tab: the third ship (neither in the formation nor on a route), the sell button and the question's OK; the
// "shipyard/ship_sell" reply takes the ship out of the player's ships and the tab, and the tab's
// cancel closes the shipyard. The refit tab's other buttons: the battle and trade refits each ask
// "shipyard/auto_reform_preview" and show the proposal, the formation button opens the fleet and
// the cancel button closes the shipyard.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "e2e/BundledClient.h"
#include "game/common/UIManager.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/TabButton.h"
#include "game/components/velmarComponents/List.h"
#include "game/model/MainModelLocator.h"
#include "game/module/BuyBasicSinglePanel.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/fleet/Fleet.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/module/shipyard/ShipSpace.h"
#include "game/module/shipyard/Shipyard.h"
#include "game/module/shipyard/reform/AutoReformSpacesWindow.h"
#include "game/module/shipyard/reform/ShipReformTab.h"
#include "game/module/shipyard/reform/SpacesWindow.h"
#include "game/module/shipyard/shipDetail/ShipDetailTab.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpaceVO.h"
#include "rt/Http.h"
#include "rt/InputDriver.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"
#include "support/ContentCopy.h"
#include "support/LocalServer.h"

namespace {

using game::module::shipyard::ShipItem;
using game::module::shipyard::ShipSpace;
using game::module::shipyard::Shipyard;
using game::module::shipyard::reform::SpacesWindow;
using game::vo::shipyard::ShipSimpleVO;
using game::vo::shipyard::ShipSpaceVO;
using testsupport::cellOf;
using testsupport::LocalServer;
using testsupport::namePath;

class ShipRefitTest : public BundledClientFixture {};

rt::String categoryOf(const rt::Ref<ShipSimpleVO>& ship, std::uint32_t space) {
    if (!ship || !ship->spaces) return u"";
    auto s = ship->spaces->getValueByKey(rt::Value(space)).as<ShipSpaceVO>();
    return s ? s->category : rt::String(u"");
}

TEST_F(ShipRefitTest, AnEmptyCabinFittedOnTheRefitTabLandsInTheShipsAndTheGold) {
    // The refit feature opened in the role's login information.
    testsupport::ContentCopy content;
    content.replace("server/replies/login/getlogininfo.json", R"("shows": [)", R"("shows": [ 30,)");
    LocalServer server(content.options(testsupport::kBundledSignKey));
    auto client = start(server, [&](client::Settings& s) { s.contentDir = content.dir().string(); });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    ASSERT_TRUE(openShipyard());
    const auto shipyard = Shipyard::existing();
    input.clickOn(namePath(*shipyard->tabButton(u"shipReformTab")));
    const auto tab = shipyard->shipReformTab();
    ASSERT_TRUE(settle([&] { return tab->list()->numChildren() > 0; }));

    // The second ship carries the empty cabin.
    auto shipCell = cellOf<ShipItem>(*tab->list(), [](const rt::Value& d) {
        auto s = d.as<ShipSimpleVO>();
        return s && s->role_ship_id == u"rs2";
    });
    ASSERT_TRUE(shipCell);
    input.clickOn(namePath(*shipCell));
    ASSERT_TRUE(settle([&] { return tab->selectShip() && tab->selectShip()->role_ship_id == u"rs2"; }));
    auto empty = cellOf<ShipSpace>(*tab->spaceList(), [](const rt::Value& d) {
        auto s = d.as<ShipSpaceVO>();
        return s && s->space_id == 7;
    });
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->data().as<ShipSpaceVO>()->category, u"EMPTY");
    input.clickOn(namePath(*empty));
    ASSERT_TRUE(settle([&] { return SpacesWindow::exists() && SpacesWindow::existing()->stage(); }));
    const auto window = SpacesWindow::existing();
    EXPECT_EQ(window->spaceStyle(), u"add");

    auto gunDeck = cellOf<ShipSpace>(*window->imgList, [](const rt::Value& d) {
        auto s = d.as<ShipSpaceVO>();
        return s && s->category == u"ARTILLERY";
    });
    ASSERT_TRUE(gunDeck);
    input.clickOn(namePath(*gunDeck));
    ASSERT_TRUE(settle([&] { return window->selectSpace() && window->selectSpace()->category == u"ARTILLERY"; }));
    ASSERT_TRUE(settleRoleRefresh(server)) << "the chat's role refresh lands before the request that changes the role";
    input.clickOn(namePath(*window->okBtn));

    auto shipOf = [&](const char16_t* id) -> rt::Ref<ShipSimpleVO> {
        const auto ships = main->ships();
        for (int i = 0; ships && i < ships->length(); ++i)
            if (auto s = ships->getValueByIndex(i).as<ShipSimpleVO>(); s && s->role_ship_id == id) return s;
        return nullptr;
    };
    ASSERT_TRUE(settle([&] { return categoryOf(shipOf(u"rs2"), 7) == u"ARTILLERY"; }));
    EXPECT_EQ(count(server, "shipyard/reform_add"), 1u);
    EXPECT_EQ(main->role()->gold, 450);
    EXPECT_FALSE(window->stage()) << "the window closes on OK";
    EXPECT_EQ(tab->selectShip(), shipOf(u"rs2")) << "the refitted ship stays shown";
    auto fitted = cellOf<ShipSpace>(*tab->spaceList(), [](const rt::Value& d) {
        auto s = d.as<ShipSpaceVO>();
        return s && s->space_id == 7;
    });
    ASSERT_TRUE(fitted);
    EXPECT_EQ(fitted->data().as<ShipSpaceVO>()->category, u"ARTILLERY");
}

TEST_F(ShipRefitTest, AShipSoldOnTheDetailTabLeavesTheShipsAndTheTab) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    ASSERT_TRUE(openShipyard());
    const auto shipyard = Shipyard::existing();
    input.clickOn(namePath(*shipyard->tabButton(u"shipDetailTab")));
    const auto tab = shipyard->shipDetailTab();
    ASSERT_TRUE(settle([&] { return tab->list()->numChildren() > 1; }));
    const auto owned = main->ships()->length();

    auto shipCell = cellOf<ShipItem>(*tab->list(), [](const rt::Value& d) {
        auto s = d.as<ShipSimpleVO>();
        return s && s->role_ship_id == u"rs3";
    });
    ASSERT_TRUE(shipCell);
    input.clickOn(namePath(*shipCell));
    ASSERT_TRUE(settle([&] { return tab->selectShip() && tab->selectShip()->role_ship_id == u"rs3"; }));
    input.clickOn(namePath(*tab->sellBtn));
    rt::Ref<game::components::Button> ok;
    ASSERT_TRUE(settle([&] {
        auto alert = testsupport::findIn<game::components::Alert>(rt::Stage::getInstance());
        if (alert) ok = testsupport::alertButton(*alert, game::components::Alert::OK());
        return ok != nullptr;
    })) << "the sale question";
    input.clickOn(namePath(*ok));
    ASSERT_TRUE(settle([&] { return main->ships()->length() == owned - 1; }));
    EXPECT_EQ(count(server, "shipyard/ship_sell"), 1u);
    for (int i = 0; i < main->ships()->length(); ++i)
        EXPECT_NE(main->ships()->getValueByIndex(i).as<ShipSimpleVO>()->role_ship_id, u"rs3");
    EXPECT_FALSE(cellOf<ShipItem>(*tab->list(), [](const rt::Value& d) {
        auto s = d.as<ShipSimpleVO>();
        return s && s->role_ship_id == u"rs3";
    }));
    EXPECT_TRUE(!tab->selectShip() || tab->selectShip()->role_ship_id != u"rs3");

    // The tab's cancel button, beside the sell button under the ship's picture, closes the shipyard.
    input.clickOn(namePath(*tab->cancelBtn));
    ASSERT_TRUE(settle([&] { return !shipyard->stage(); }));
}

TEST_F(ShipRefitTest, TheRefitButtonsProposeABattleAndATradeRefitOpenTheFormationAndClose) {
    testsupport::ContentCopy content;
    content.replace("server/replies/login/getlogininfo.json", R"("shows": [)", R"("shows": [ 30,)");
    LocalServer server(content.options(testsupport::kBundledSignKey));
    auto client = start(server, [&](client::Settings& s) { s.contentDir = content.dir().string(); });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    // The refit tab with its first ship shown.
    const auto openRefit = [&] {
        if (!openShipyard()) return rt::Ref<game::module::shipyard::reform::ShipReformTab>();
        const auto shipyard = Shipyard::existing();
        input.clickOn(namePath(*shipyard->tabButton(u"shipReformTab")));
        const auto tab = shipyard->shipReformTab();
        if (!settle([&] { return tab->list()->numChildren() > 0 && rt::Http::activeTransfers() == 0; })) return tab;
        if (!tab->selectShip()) input.clickOn(namePath(*tab->list()->getChildAt(0)));
        settle([&] { return tab->selectShip() != nullptr; });
        return tab;
    };
    auto tab = openRefit();
    ASSERT_TRUE(tab && tab->selectShip());
    const rt::String shipId = tab->selectShip()->role_ship_id;

    // Each automatic refit button asks for its proposal, which its window shows.
    using game::module::shipyard::reform::AutoReformSpacesWindow;
    for (const auto& [button, type] : {std::pair{tab->embattleBtn, u"FIGHT"}, std::pair{tab->tradeBtn, u"TRADE"}}) {
        SCOPED_TRACE(rt::String(type).toUtf8());
        const auto asked = count(server, "shipyard/auto_reform_preview");
        input.clickOn(namePath(*button));
        rt::Ref<AutoReformSpacesWindow> window;
        ASSERT_TRUE(settle([&] {
            window = AutoReformSpacesWindow::existing();
            return window && window->stage() && window->selectShip() && window->selectShip()->auto_type == type;
        }));
        EXPECT_EQ(count(server, "shipyard/auto_reform_preview"), asked + 1);
        EXPECT_EQ(window->selectShip()->role_ship_id, shipId);
        input.clickOn(namePath(*window->cancelBtn));
        ASSERT_TRUE(settle([&] { return !window->stage(); }));
    }

    // The formation button opens the fleet window.
    input.clickOn(namePath(*tab->formationBtn));
    using game::module::fleet::Fleet;
    ASSERT_TRUE(settle([&] { return Fleet::exists() && Fleet::existing()->stage(); }));
    input.clickOn(namePath(*Fleet::existing()->closeBtn()));
    ASSERT_TRUE(settle([&] { return !Fleet::existing()->stage(); }));

    // The cancel button closes the shipyard.
    tab = openRefit();
    ASSERT_TRUE(tab && tab->selectShip());
    input.clickOn(namePath(*tab->cancelBtn));
    ASSERT_TRUE(settle([&] { return !Shipyard::existing()->stage(); }));
}

}  // namespace
