// The item window on the stand-in UI manager: its four tabs in order (the inventory first), the
// item id handed to the synthesis and strengthen tabs, the guide's points from the tabs that own
// the buttons, the inheritance parent from its tab, and the one closing announcement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "game/common/Constants.h"
#include "game/common/WindowName.h"
#include "game/components/TabButton.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/item/EquipInheritTab.h"
#include "game/module/item/Item.h"
#include "game/module/item/ItemsTab.h"
#include "game/module/item/StrengthenTab.h"
#include "game/module/item/SyntheticTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "rt/XML.h"

namespace {

using game::common::Constants;
using game::common::WindowName;
using game::module::item::Item;
using game::mvc::control::MvcEventDispatcher;
namespace FN = game::module::feature;

// Opens the item window through the fixture's ui object and checks what it passes to its tabs and
// what it announces. SetUp opens the four tab features before a test asks for the window, and a
// listener on the item channel counts CLOSE_ITEM in closings. opened() shows the window on a given
// tab and runs the clock on before anything is checked. Item::instance() hands out one shared
// window, so the test of its hooks empties the ids and the parent it has set.
class ItemWindowTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Constants::UIC_ITEM() = rt::XML::parse(u"<Item><npc name=\"npc_captain\"/></Item>");
        open({static_cast<int>(FN::FeatureName::ITEM_ITEMS), static_cast<int>(FN::FeatureName::ITEM_EQUIPS),
              static_cast<int>(FN::FeatureName::ITEM_INTEGRATE),
              static_cast<int>(FN::FeatureName::ITEM_INHERIT)},
             {});
        // The callback writes to this fixture's counter while the channel comes from a shared
        // accessor, so TearDown takes the listener off again under the same event, owner and key.
        MvcEventDispatcher::getInstance(Constants::MN_ITEM)->addEventListener(Item::CLOSE_ITEM, this, u"closed",
                                                                              [this](rt::Event&) { ++closings; });
    }
    void TearDown() override {
        MvcEventDispatcher::getInstance(Constants::MN_ITEM)->removeEventListener(Item::CLOSE_ITEM, this, u"closed");
        WindowFixture::TearDown();
    }
    rt::Ref<Item> opened(const rt::String& tab = u"") {
        auto item = Item::instance();
        // An empty name, the default, stands for the window's own first tab; another name is
        // passed on unchanged.
        ui->openWindow(item, tab.isEmpty() ? item->getIndexZeroTabName() : tab);
        advance(1000);
        return item;
    }
    int closings = 0;
};

TEST_F(ItemWindowTest, TheFourTabsInOrderTheInventoryFirst) {
    auto item = opened();
    EXPECT_EQ(item->getIndexZeroTabName(), WindowName::ITEM_ITEMS_TAB);
    EXPECT_EQ(item->panel(), item->itemsTab());
    const std::vector<std::pair<const char16_t*, rt::Ref<game::display::GameSprite>>> tabs = {
        {WindowName::ITEM_ITEMS_TAB, item->itemsTab()},
        {WindowName::ITEM_STRENGTHEN_TAB, item->strengthenTab()},
        {WindowName::ITEM_SYNTHETIC_TAB, item->syntheticTab()},
        {WindowName::ITEM_INHERIT_TAB, item->equipInheritTab()},
    };
    // Starts below zero so that a first button at x 0 still passes the strictly rising check.
    double lastX = -1;
    for (const auto& [name, tab] : tabs) {
        SCOPED_TRACE(rt::String(name).toUtf8());
        auto button = item->tabButton(name);
        ASSERT_TRUE(button);
        EXPECT_TRUE(button->visible());
        EXPECT_GT(button->x(), lastX) << "tab buttons in the window's order";
        lastX = button->x();
        // The window is open already, so naming another tab must switch its panel without a close
        // in between.
        ui->openWindow(item, name);
        advance(1000);
        EXPECT_EQ(item->panel(), tab);
        EXPECT_EQ(tab->name(), rt::String(name));
        EXPECT_TRUE(tab->isShow());
    }
    ui->closeWindow(item);
    advance(1000);
    // The last tab was on show until the close and the others were left by switching; all four
    // must now report hidden.
    for (const auto& [name, tab] : tabs) EXPECT_FALSE(tab->isShow()) << rt::String(name).toUtf8();
}

TEST_F(ItemWindowTest, TheWindowIsMadeOnceAndHandsOnItsHooks) {
    // The item channel's controller is installed at start: the window adds no listener of its own.
    const auto& channel = MvcEventDispatcher::getInstance(Constants::MN_ITEM);
    // Read before this test asks for the window and compared after, so the check holds whether or
    // not the channel has the listener.
    const bool served = channel->hasEventListener(u"getEquipListEvent");
    auto item = Item::instance();
    EXPECT_EQ(channel->hasEventListener(u"getEquipListEvent"), served);
    EXPECT_EQ(Item::instance(), item);
    EXPECT_EQ(game::module::item::StrengthenTab::instance(), item->strengthenTab().get());
    // One call must reach two tabs. The real id goes first so that the empty one has something to
    // clear.
    item->initItemId(u"42");
    EXPECT_EQ(item->syntheticTab()->selectItemId, u"42");
    EXPECT_EQ(item->strengthenTab()->itemId(), u"42");
    item->initItemId(u"");
    EXPECT_EQ(item->syntheticTab()->selectItemId, u"") << "the empty id clears both";
    EXPECT_EQ(item->strengthenTab()->itemId(), u"");

    EXPECT_FALSE(item->getIntegrateBtnPoint()) << "the integrate button is hidden";
    EXPECT_TRUE(item->getStrengthenBtnPoint());
    EXPECT_FALSE(item->parentEquip());
    auto parent = rt::make<game::vo::fleet::EquipmentRoleSimpleVO>();
    item->equipInheritTab()->setParentEquip(parent);
    // The window gives back the very object set on the tab, not an equal one.
    EXPECT_EQ(item->parentEquip(), parent);
    item->setInheritShips();
    // Takes the parent out again, since the window is shared.
    item->equipInheritTab()->setParentEquip(nullptr);
}

TEST_F(ItemWindowTest, TheCloseButtonClosesAndAnnouncesOnce) {
    auto item = opened(WindowName::ITEM_STRENGTHEN_TAB);
    ASSERT_FALSE(ui->openWindows.empty());
    // Calls the close handler directly, so the button's place on the stage plays no part.
    item->click_closeBtn();
    advance(1000);
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(ui->openWindows.empty());
    // Hiding the window by another road announces nothing.
    opened();
    ui->closeWindow(item);
    advance(1000);
    EXPECT_EQ(closings, 1);
}

}  // namespace
