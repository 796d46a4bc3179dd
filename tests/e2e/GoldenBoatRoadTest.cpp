// The golden boat offer end to end: the bundled client reaches the main city with a bare HUD (the
// login's anti-addiction state asks for no form); after the first keep-alive the column shows the
// login's golden boat game; a tap on its icon asks for the offer, whose reply lands in the record
// and opens the offer panel with ship 3 at 300 gold; OK buys: the role panel shows the gold left,
// ship 3 is the player's, the panel is closed, the golden boat icon hidden and the golden
// equipment sale joins the column.
#include <gtest/gtest.h>

#include <string>

#include "e2e/BundledClient.h"
#include "e2e/WorldGames.h"
#include "game/common/UIManager.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/FCMView.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"
#include "game/module/gameUI/worldActivity/goldenBoat/GoldenBoatPanel.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "support/ContentCopy.h"
#include "support/LocalServer.h"

namespace {

using game::module::gameUI::worldActivity::activity::ActivityList;
using game::module::gameUI::worldActivity::goldenBoat::GoldenBoatPanel;
using testsupport::LocalServer;
using testsupport::namePath;

class GoldenBoatRoadTest : public BundledClientFixture {};

bool ownsShip(std::uint32_t id) {
    const auto& ships = game::model::MainModelLocator::getInstance()->main->ships();
    for (int i = 0; ships && i < ships->length(); ++i)
        if (auto s = ships->getValueByIndex(i).as<game::vo::shipyard::ShipSimpleVO>(); s && s->ship_id == id) return true;
    return false;
}

TEST_F(GoldenBoatRoadTest, TheOfferIsBoughtFromTheColumnAndTheEquipmentSaleFollows) {
    // The day opens the golden boat offer.
    testsupport::ContentCopy content;
    testsupport::openWorldGames(content, {testsupport::worldGame::kGoldenBoat});
    LocalServer server(onTestClock(content.options(testsupport::kBundledSignKey)));
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto hud = hudView();
    ASSERT_TRUE(hud);
    const auto form = game::module::gameUI::FCMView::existing();
    EXPECT_FALSE(form && form->stage()) << "no anti-addiction form on a bare HUD";
    EXPECT_FALSE(ownsShip(3)) << "the scripted role has no ship 3";

    const auto column = hud->getActivityList();
    ASSERT_TRUE(column);
    ASSERT_TRUE(settle([&] {
        const auto& boat = column->icon(ActivityList::Icon::goldenBoat);
        return boat && boat->visible() && column->stage();
    })) << "the golden boat icon shows after the first keep-alive";
    EXPECT_FALSE(column->icon(ActivityList::Icon::sellEquip)) << "no sale before the golden ship";

    const std::size_t offers = count(server, "fleet/get_golden_boat");
    ASSERT_TRUE(closeAssistant()) << "the assistant that opened on its own";
    player().clickOn(namePath(*hud) + u"._activityList.goldenBoat.goldenBoatMc");
    ASSERT_TRUE(settle([&] { return count(server, "fleet/get_golden_boat") > offers; })) << "the icon asks for the offer";
    ASSERT_TRUE(settle([] {
        const auto panel = GoldenBoatPanel::existing();
        return panel && panel->isShow() && panel->stage();
    })) << "the offer panel opens";
    const auto record = game::model::MainModelLocator::getInstance()->main->goldenBoatWorldGameSimpleVO();
    ASSERT_TRUE(record);
    EXPECT_DOUBLE_EQ(record->buy_gold, 300);
    const auto panel = GoldenBoatPanel::existing();
    ASSERT_TRUE(panel->selectShip);
    EXPECT_EQ(panel->selectShip->ship_id, 3u);
    EXPECT_EQ(panel->goldText1->text(), u"300");

    ASSERT_TRUE(settleRoleRefresh(server)) << "the role refresh of the chat's role notice is answered before the purchase";
    const std::size_t buys = count(server, "fleet/take_golden_boat");
    player().clickOn(*panel->okBtn);
    ASSERT_TRUE(settle([&] { return count(server, "fleet/take_golden_boat") > buys; })) << "OK buys";
    ASSERT_TRUE(settle([&] { return ownsShip(3) && !panel->isShow(); })) << "ship 3 is the player's, the panel closed";
    const auto roleInfo = hud->getRoleInfo();
    ASSERT_TRUE(roleInfo && roleInfo->gold);
    EXPECT_EQ(roleInfo->gold->text(), u"200");
    EXPECT_FALSE(column->icon(ActivityList::Icon::goldenBoat)->visible()) << "the golden boat icon hidden";
    EXPECT_TRUE(game::model::MainModelLocator::getInstance()->is_goldship_exists);
    ASSERT_TRUE(settle([&] {
        const auto& sale = column->icon(ActivityList::Icon::sellEquip);
        return sale && sale->visible();
    })) << "the golden equipment sale joins the column";
    EXPECT_EQ(column->icon(ActivityList::Icon::sellEquip)->name(), u"sellEquip");
}

}  // namespace
