// The player's road through the item window's inheritance tab: the HUD's menu switch, the right
// bar's goods button, the inheritance tab's button (its equipment reply fills the grid); the
// higher piece dragged onto the parent slot and a lower one of its kind onto the child slot, the
// preview's coin option and the child's level after; the inherit button and the pay panel's
// confirmation. The inheritance reply brings both pieces' new levels into the player's equipment
// and the slots, and the sparks play over the slots.
#include <gtest/gtest.h>

#include "e2e/BundledClient.h"
#include "game/common/UIManager.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/TabButton.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/RightButtonBar.h"
#include "game/module/item/EquipInheritItem.h"
#include "game/module/item/EquipInheritTab.h"
#include "game/module/item/EquipmentItem.h"
#include "game/module/item/Item.h"
#include "game/utils/HashMap.h"
#include "game/utils/IHashMap.h"
#include "game/vo/fleet/EnhanceSimpleVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "main/Settings.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/kit/GBox.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"
#include "support/LocalServer.h"

namespace {

using game::module::item::EquipInheritTab;
using game::module::item::EquipmentItem;
using game::module::item::Item;
using game::vo::fleet::EquipmentRoleSimpleVO;
using testsupport::LocalServer;
using testsupport::namePath;

class EquipInheritanceTest : public BundledClientFixture {};

rt::Ref<EquipmentItem> listed(const EquipInheritTab& tab, const char16_t* id) {
    return testsupport::cellOf<EquipmentItem>(*tab.list(), [id](const rt::Value& d) {
        auto e = d.as<EquipmentRoleSimpleVO>();
        return e && e->role_item_id == id;
    });
}

std::uint32_t levelOf(const char16_t* id) {
    const auto& equipments = game::model::MainModelLocator::getInstance()->main->equipments();
    auto e = equipments ? equipments->getValueByKey(rt::Value(id)).as<EquipmentRoleSimpleVO>() : nullptr;
    return e ? e->level : 9999;
}

TEST_F(EquipInheritanceTest, TwoPiecesDraggedIntoTheSlotsInherit) {
    LocalServer server(bundledServer());
    auto client = start(server, [](client::Settings& s) { s.debug = true; });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
    ASSERT_TRUE(hud);
    auto& input = player();
    input.clickOn(namePath(*hud) + u"._appChangeBottomBtn");
    advance(100);
    ASSERT_TRUE(settle([&] { return hud->getRightButtenBar()->goodsBtn()->visible(); }));
    input.clickOn(namePath(*hud->getRightButtenBar()) + u".goods");
    ASSERT_TRUE(settle([&] { return Item::exists() && Item::existing()->stage(); }));
    auto tabButton = Item::existing()->tabButton(game::common::WindowName::ITEM_INHERIT_TAB);
    ASSERT_TRUE(tabButton && tabButton->visible()) << "the login opens the inheritance tab";
    // The window opens on the strengthen tab, which asks for the equipment first.
    ASSERT_TRUE(settle([&] { return count(server, "items/getequips") == 1u; }));
    input.clickOn(namePath(*tabButton));
    const auto tab = Item::existing()->equipInheritTab();
    ASSERT_TRUE(settle([&] { return tab->stage() && listed(*tab, u"re21") && listed(*tab, u"re22"); }))
        << tab->list()->numChildren();
    EXPECT_EQ(count(server, "items/getequips"), 2u) << "the inheritance tab asks again on showing";

    // The strengthened cannon onto the parent slot, the long gun onto the child slot.
    struct Drop {
        const char16_t* piece;
        rt::Ref<rt::DisplayObject> slot;
        const char16_t* slotName;
    };
    for (const Drop& d : {Drop{u"re21", tab->parentEquipItem, EquipInheritTab::PARENT_EQUIP},
                          Drop{u"re22", tab->childEquipItem, EquipInheritTab::CHILD_EQUIP}}) {
        auto cell = listed(*tab, d.piece);
        ASSERT_TRUE(cell && d.slot);
        // The dragged cell follows the finger and lies over the slot as it lets go: the release
        // is at the slot's point and lands on the cell.
        const auto from = testsupport::centreOnStage(*cell);
        const auto to = testsupport::centreOnStage(*d.slot);
        input.press(from.x, from.y);
        input.move(to.x, to.y);
        advance(300);
        input.release(to.x, to.y);
        ASSERT_TRUE(settle([&] { return tab->slotItem(d.slotName) != nullptr; }));
    }
    EXPECT_EQ(tab->parentEquip()->role_item_id, u"re21");
    EXPECT_EQ(tab->childEquip()->role_item_id, u"re22");
    EXPECT_FALSE(listed(*tab, u"re21")) << "the slots' pieces leave the grid";
    ASSERT_TRUE(settle([&] { return tab->inheritRadioList()->numChildren() == 1; }));
    EXPECT_EQ(count(server, "items/inherit_preview"), 1u);
    ASSERT_TRUE(EquipInheritTab::selectInheritRadio());
    EXPECT_EQ(EquipInheritTab::selectInheritRadio()->enhance_id, 1u) << "the one coin option";
    EXPECT_EQ(tab->childInheritObj()->levelText->rt::TextField::text(), u"2 → 8");
    EXPECT_TRUE(tab->childInheritObj()->upArrow->visible());
    ASSERT_TRUE(tab->inheritBtn->visible());

    input.clickOn(namePath(*tab->inheritBtn));
    ASSERT_TRUE(settle([] { return game::module::PayPanel::exists() && game::module::PayPanel::existing()->isShow(); }));
    const auto pay = game::module::PayPanel::existing();
    EXPECT_TRUE(pay->line13HBox->visible()) << "paid in coins";
    input.clickOn(namePath(*pay->okBtn));
    ASSERT_TRUE(settle([&] { return count(server, "items/inherit") == 1 && tab->childEquip()->level == 8; }));

    EXPECT_EQ(levelOf(u"re21"), 0u);
    EXPECT_EQ(levelOf(u"re22"), 8u);
    EXPECT_EQ(tab->parentEquip()->level, 0u);
    EXPECT_EQ(tab->parentInheritObj()->levelText->text(), u"0");
    EXPECT_EQ(tab->childInheritObj()->levelText->text(), u"8");
    ASSERT_TRUE(tab->slotItem(EquipInheritTab::CHILD_EQUIP));
    EXPECT_EQ(tab->slotItem(EquipInheritTab::CHILD_EQUIP)->equipment()->level, 8u);
    EXPECT_EQ(tab->list()->numChildren(), 5) << "the renewed pieces stay out of the grid";
    ASSERT_TRUE(tab->sparkBoxParent && tab->sparkBoxChild);
    EXPECT_TRUE(tab->sparkBoxParent->visible());
    EXPECT_TRUE(tab->sparkBoxChild->visible());
    EXPECT_EQ(tab->inheritRadioList()->numChildren(), 0) << "the options went";
    EXPECT_FALSE(tab->inheritBtn->visible());
}

}  // namespace
