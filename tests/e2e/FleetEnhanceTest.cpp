// The fleet's enhancement end to end: the bundled client in the main city opens the fleet
// window from the bottom bar's fleet button (or, while the bar's story layer is hidden, the
// right-hand menu's), switches to the enhancement tab, picks an option and presses accept; the
// server's run lands in the selected ship, the advanced area shows and its experience text
// rises on the ticks; its cancel button and the confirmation stop the run and the server's
// answer brings the option list back.
#include <gtest/gtest.h>

#include <string>

#include "game/common/UIManager.h"
#include "game/components/Alert.h"
#include "game/components/RadioButton.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/fleet/Fleet.h"
#include "game/module/fleet/enhance/AdvanceEnhance.h"
#include "game/module/fleet/enhance/EnhanceRaido.h"
#include "game/module/fleet/enhance/EnhanceTab.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/RightButtonBar.h"
#include "game/module/shipyard/ShipDetail.h"
#include "game/vo/fleet/EnhanceVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Http.h"
#include "rt/InputDriver.h"
#include "rt/SimpleButton.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "e2e/BundledClient.h"
#include "support/LocalServer.h"
#include "support/SourceDir.h"

namespace {

using testsupport::LocalServer;
using testsupport::findIn;
using testsupport::namePath;

class FleetEnhanceTest : public BundledClientFixture {};

TEST_F(FleetEnhanceTest, ARunStartsCountsAndIsCancelled) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    ASSERT_TRUE(openFleetTab(server, u"enhanceTab"));
    const auto fleet = game::module::fleet::Fleet::existing();
    const auto tab = fleet->enhanceTab();
    ASSERT_TRUE(settle([&] { return tab->stage() && count(server, "fleet/enhance") >= 1u; }));
    EXPECT_EQ(tab->name(), u"enhanceTab");
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    // The list a player taps is the one the tab's answer leaves: the rows shown while a request
    // is pending go when its answer refills them.
    ASSERT_TRUE(settle([&] { return tab->list()->numChildren() > 0 && testsupport::playerMayTap(); }));
    // The first ship of the list, then its first option.
    input.clickOn(namePath(*tab->list()->getChildAt(0)));
    ASSERT_TRUE(settle([&] { return main->selectShip() && tab->enhancesList()->numChildren() > 0; }));
    // The chosen ship's state is answered before the run is asked for, so that answer cannot land
    // after the run's and show the ship idle again.
    ASSERT_TRUE(settle([&] { return rt::Http::activeTransfers() == 0; }));
    const rt::String shipId = main->selectShip()->role_ship_id;
    // A player picks an option by a tap on its row, whose middle lies between the radio
    // button's label and the price.
    const auto option = rt::as<game::module::fleet::enhance::EnhanceRaido>(tab->enhancesList()->getChildAt(0));
    ASSERT_TRUE(option && option->_local3);
    input.clickOn(namePath(*option));
    EXPECT_TRUE(option->_local3->selected());
    ASSERT_TRUE(tab->acceptBtn && tab->acceptBtn->visible());
    input.clickOn(namePath(*tab->acceptBtn));
    ASSERT_TRUE(settle([&] { return count(server, "fleet/enhance_upgrade") == 1u; }));

    // The run lands in the selected ship: the advanced area counts it.
    ASSERT_TRUE(settle([&] {
        const auto& s = main->selectShip();
        return s && s->shipEnhance && s->shipEnhance->time_left > 0 && tab->secondForm->visible();
    }));
    EXPECT_EQ(main->selectShip()->role_ship_id, shipId);
    EXPECT_FALSE(tab->enhancesList()->visible());
    const auto panel = tab->advanceEnhance();
    ASSERT_TRUE(panel->counting());
    const auto before = tab->enhanceText->text();
    const double exp = panel->exp;
    advance(3000);
    EXPECT_GT(panel->exp, exp);
    EXPECT_NE(tab->enhanceText->text(), before) << tab->enhanceText->text().toUtf8();

    // Cancel, confirmed.
    ASSERT_TRUE(panel->cancelEnhanceBtn && panel->cancelEnhanceBtn->visible());
    input.clickOn(namePath(*panel->cancelEnhanceBtn));
    rt::Ref<game::components::Alert> alert;
    ASSERT_TRUE(settle([&] {
        alert = findIn<game::components::Alert>(rt::Stage::getInstance());
        return alert && alert->flagCont()->numChildren() > 0;
    }));
    input.clickOn(namePath(*alert->flagCont()->getChildAt(0)));
    ASSERT_TRUE(settle([&] { return count(server, "fleet/enhance_cancel") == 1u; }));
    ASSERT_TRUE(settle([&] {
        const auto& s = main->selectShip();
        return s && s->shipEnhance && s->shipEnhance->time_left == 0 && tab->enhancesList()->visible();
    }));
    EXPECT_FALSE(tab->secondForm->visible());
    EXPECT_FALSE(panel->counting());
    EXPECT_TRUE(tab->acceptBtn->visible());

    // The ship's name plate, under the ship's picture, opens the ship's detail; the tab's close
    // button closes the window.
    input.clickOn(namePath(*tab->nameTitleBg));
    rt::Ref<game::module::shipyard::ShipDetail> detail;
    ASSERT_TRUE(settle([&] {
        detail = game::module::shipyard::ShipDetail::existing();
        return detail && detail->stage() && detail->selectShip;
    }));
    EXPECT_EQ(detail->selectShip->role_ship_id, shipId);
    input.clickOn(namePath(*detail->closeBtn()));
    ASSERT_TRUE(settle([&] { return !detail->stage(); }));
    input.clickOn(namePath(*tab->cancelBtn));
    ASSERT_TRUE(settle([&] { return !fleet->stage(); }));
}

}  // namespace
