// The player's road through the shipyard's inheritance tab in the app build: the shipyard
// button, the inheritance tab (its information reply brings the ship list), the higher ship
// dragged onto the parent slot and a lower one onto the child slot, the options of the preview,
// the inherit button and the pay panel's confirmation; the inheritance reply brings both ships'
// new levels into the slots and the player's ships, and the sparks play over the slots.
#include <gtest/gtest.h>

#include "e2e/BundledClient.h"
#include "game/common/UIManager.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/module/shipyard/Shipyard.h"
#include "game/module/shipyard/inherit/ShipInheritItem.h"
#include "game/module/shipyard/inherit/ShipInheritTab.h"
#include "game/utils/HashMap.h"
#include "game/utils/IHashMap.h"
#include "game/vo/fleet/EnhanceSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/components/TabButton.h"
#include "rt/InputDriver.h"
#include "rt/SimpleButton.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"
#include "rt/kit/GBox.h"
#include "support/LocalServer.h"

namespace {

using game::module::shipyard::ShipItem;
using game::module::shipyard::Shipyard;
using game::module::shipyard::inherit::ShipInheritTab;
using game::vo::shipyard::ShipSimpleVO;
using testsupport::LocalServer;
using testsupport::namePath;

class ShipInheritanceTest : public BundledClientFixture {};

rt::Ref<ShipItem> listed(const ShipInheritTab& tab, const char16_t* id) {
    return testsupport::cellOf<ShipItem>(*tab.list(), [id](const rt::Value& d) {
        auto s = d.as<ShipSimpleVO>();
        return s && s->role_ship_id == id;
    });
}

std::uint32_t levelOf(const char16_t* id) {
    const auto& ships = game::model::MainModelLocator::getInstance()->main->ships();
    auto s = ships ? ships->getValueByKey(rt::Value(id)).as<ShipSimpleVO>() : nullptr;
    return s ? s->level : 9999;
}

TEST_F(ShipInheritanceTest, TwoShipsDraggedIntoTheSlotsInheritForCoins) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    ASSERT_TRUE(openShipyard());
    const auto shipyard = Shipyard::existing();
    ASSERT_TRUE(shipyard->tabButton(u"shipInheritTab")) << "the login opens the inheritance tab";
    input.clickOn(namePath(*shipyard->tabButton(u"shipInheritTab")));
    const auto tab = shipyard->shipInheritTab();
    ASSERT_TRUE(settle([&] { return tab->list()->numChildren() == 3; }));
    EXPECT_EQ(count(server, "shipyard/inherit_info"), 1u);

    // The higher ship onto the parent slot, the second onto the child slot.
    struct Drop {
        const char16_t* ship;
        rt::Ref<rt::DisplayObject> slot;
        const char16_t* slotName;
    };
    for (const Drop& d : {Drop{u"rs3", tab->parentShipItem, u"parentShip"}, Drop{u"rs2", tab->childShipItem, u"childShip"}}) {
        auto cell = listed(*tab, d.ship);
        ASSERT_TRUE(cell && d.slot);
        // The dragged ship follows the finger and lies over the slot as it lets go: the release is
        // at the slot's point and lands on the ship.
        const auto from = testsupport::centreOnStage(*cell);
        const auto to = testsupport::centreOnStage(*d.slot);
        input.drag(from.x, from.y, to.x, to.y);
        ASSERT_TRUE(settle([&] { return tab->slotItem(d.slotName) != nullptr; }));
    }
    EXPECT_EQ(tab->parentShip()->role_ship_id, u"rs3");
    EXPECT_EQ(tab->childShip()->role_ship_id, u"rs2");
    ASSERT_TRUE(settle([&] { return tab->radioList() && tab->radioList()->length() == 2; }));
    EXPECT_EQ(count(server, "shipyard/inherit_preview"), 1u);
    ASSERT_TRUE(ShipInheritTab::selectInheritRadio());
    EXPECT_EQ(ShipInheritTab::selectInheritRadio()->enhance_id, 1u) << "the coin option is chosen first";
    EXPECT_EQ(tab->childInheritItem()->inheritLevelText->htmlText(), u"8");
    ASSERT_TRUE(tab->inheritBtn->visible());

    input.clickOn(namePath(*tab->inheritBtn));
    ASSERT_TRUE(settle([] { return game::module::PayPanel::exists() && game::module::PayPanel::existing()->isShow(); }));
    const auto pay = game::module::PayPanel::existing();
    EXPECT_TRUE(pay->line13HBox->visible()) << "paid in coins";
    input.clickOn(namePath(*pay->okBtn));
    ASSERT_TRUE(settle([&] { return count(server, "shipyard/inherit") == 1 && tab->childShip()->level == 8; }));

    EXPECT_EQ(tab->parentShip()->level, 0u);
    EXPECT_EQ(tab->parentInheritItem()->levelText->htmlText(), u"0");
    EXPECT_EQ(tab->childInheritItem()->levelText->htmlText(), u"8");
    ASSERT_TRUE(tab->slotItem(u"childShip"));
    EXPECT_EQ(tab->slotItem(u"childShip")->data().as<ShipSimpleVO>()->level, 8u);
    EXPECT_EQ(levelOf(u"rs2"), 8u);
    EXPECT_EQ(levelOf(u"rs3"), 0u);
    EXPECT_EQ(levelOf(u"rs1"), 1u);
    ASSERT_TRUE(tab->sparkBoxParent && tab->sparkBoxChild);
    EXPECT_TRUE(tab->sparkBoxParent->visible());
    EXPECT_TRUE(tab->sparkBoxChild->visible());
    EXPECT_FALSE(tab->radioList()) << "the options went";
    EXPECT_FALSE(tab->inheritBtn->visible());
}

}  // namespace
