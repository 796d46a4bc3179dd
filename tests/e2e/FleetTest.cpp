// The fleet end to end: the bundled client reaches the main city, the right-hand menu's fleet
// button opens the fleet window on its formation tab with the bundled server's formations, a
// list ship dragged onto a free open slot is saved and the server's answer puts it there with
// its order number; then, the window closed, the role panel's supply button opens the dock panel, whose load
// button loads the fleet and the role panel shows the new supplies.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "game/common/UIManager.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/dock/DockSupplyPanel.h"
#include "game/module/fleet/Fleet.h"
#include "game/module/fleet/formation/FormationTab.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/RightButtonBar.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "main/Launch.h"
#include "main/Settings.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "e2e/BundledClient.h"
#include "support/LocalServer.h"
#include "support/ManualClockFixture.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

using client::Launch;
using client::Settings;
using testsupport::LocalServer;
using testsupport::namePath;

class FleetTest : public BundledClientFixture {};

TEST_F(FleetTest, AShipDraggedOntoAFreeSlotIsSavedAndTheDockLoadsTheFleet) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
    ASSERT_TRUE(hud);
    auto& input = player();
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    // The role's ships by id: the sign-in's, and later those the fleet window's replies name.
    const auto shipIds = [&main] {
        std::set<std::string> ids;
        if (const auto ships = main->ships())
            for (int i = 0; i < ships->length(); ++i)
                if (const auto ship = ships->getValueByIndex(i).as<game::vo::shipyard::ShipSimpleVO>())
                    ids.insert(ship->role_ship_id.toUtf8());
        return ids;
    };
    const std::set<std::string> signedIn = shipIds();
    ASSERT_EQ(signedIn.size(), 3u);
    // In the main city the bottom bar's story layer (with its fleet button) is hidden; the
    // right-hand menu's fleet button opens the same window.
    ASSERT_TRUE(clickRightMenu(u"fleet"));

    using game::module::fleet::Fleet;
    using game::module::fleet::formation::FormationTab;
    ASSERT_TRUE(settle([&] { return Fleet::exists() && Fleet::existing()->formationTab(); }));
    const auto tab = Fleet::existing()->formationTab();
    ASSERT_TRUE(settle([&] { return tab->stage() && tab->listShips().size() == 2u && tab->formationShips().size() == 1u; }));
    EXPECT_EQ(tab->name(), u"formationTab");
    EXPECT_EQ(count(server, "fleet/formation"), 1u);
    EXPECT_EQ(shipIds(), signedIn) << "the formation names the ships the role signed in with";
    // The list: Tern (free) before Gull (on a route); Sea Hare stands on slot 1.
    const auto tern = tab->listShips()[0];
    ASSERT_EQ(tern->data().as<game::vo::shipyard::ShipSimpleVO>()->role_ship_id, u"rs3");

    input.pressOn(namePath(*tern));
    advance(400);
    input.releaseOn(namePath(*tab->slotClips()[1]));
    const auto applied = FormationTab::tempData();
    ASSERT_TRUE(settle([&] { return count(server, "fleet/set_formation") == 1u; }));
    // The reply's ships become the working copy, the dragged ship on slot 2.
    ASSERT_TRUE(settle([&] { return FormationTab::tempData() != applied; }));
    auto landed = FormationTab::tempData()->getValueByKey(rt::Value(u"rs3")).as<game::vo::shipyard::ShipSimpleVO>();
    ASSERT_TRUE(landed);
    EXPECT_EQ(landed->slot, 2u);
    rt::Ref<game::module::shipyard::ShipItem> view;
    for (const auto& v : tab->formationShips())
        if (v->data().as<game::vo::shipyard::ShipSimpleVO>()->role_ship_id == u"rs3") view = v;
    ASSERT_TRUE(view) << "the ship stands on the board";
    EXPECT_EQ(view->sortText->text(), u"2");
    EXPECT_TRUE(view->sortText->visible());
    EXPECT_EQ(tab->slotClips()[1]->alpha(), 0) << "the slot is taken";

    // The dock: the fleet window lies over the role panel, so the player closes it first; then
    // the role panel's supply button (the panel unfolded from its head), then the load button.
    const auto fleet = Fleet::existing();
    ASSERT_TRUE(fleet->closeBtn());
    input.clickOn(namePath(*fleet->closeBtn()));
    ASSERT_TRUE(settle([&] { return !fleet->stage(); }));
    auto info = hud->getRoleInfo();
    ASSERT_TRUE(info && info->suppliestext);
    const auto panel = openDockSupply(server);  // the role panel's supply button
    ASSERT_TRUE(panel && panel->supplyBtn);
    EXPECT_EQ(count(server, "dock/supply_dialog"), 1u);
    ASSERT_TRUE(settle([&] { return panel->supplyBtn->enabled(); })) << "supplies below the maximum";
    ASSERT_TRUE(settleRoleRefresh(server)) << "the chat's role refresh lands before the request that changes the role";
    input.clickOn(namePath(*panel->supplyBtn));
    ASSERT_TRUE(settle([&] { return count(server, "dock/supplies") == 1u; }));
    ASSERT_TRUE(settle([&] { return main->role() && main->role()->supplies == 300; })) << main->role()->supplies;
    EXPECT_NE(info->suppliestext->text().toUtf8().find("300/300"), std::string::npos) << info->suppliestext->text().toUtf8();
}

}  // namespace
