// The item window's inventory from the HUD: the bottom bar's switch, the right bar's goods
// button, then the inventory tab's button. The tab fills from "items/getitems"; a picked chest is
// opened: the first answer is an error (its alert shows, the chest stays), the second opens it
// and the chest leaves the shown list and the grid. Then a spare piece of the equipment
// category is sold after the player's OK: it leaves the grid; the strengthened piece is
// degraded at once by the same button.
#include <gtest/gtest.h>

#include <string>

#include "game/common/UIManager.h"
#include "game/common/WindowName.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/TabButton.h"
#include "game/components/velmarComponents/List.h"
#include "game/model/ItemModelLocator.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/RightButtonBar.h"
#include "game/module/item/Item.h"
#include "game/module/item/ItemList.h"
#include "game/module/item/ItemRaido.h"
#include "game/module/item/ItemsTab.h"
#include "game/components/RadioButton.h"
#include "game/display/GameTextField.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/utils/HashMap.h"
#include "game/ui/Page1.h"
#include "game/vo/PageData.h"
#include "game/vo/item/ItemChestVO.h"
#include "game/vo/item/ItemListVO.h"
#include "main/Launch.h"
#include "main/Settings.h"
#include "rt/DynObject.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"
#include "e2e/BundledClient.h"
#include "support/LocalServer.h"

namespace {

using game::module::item::Item;
using game::module::item::ItemList;
using game::vo::item::ItemChestVO;
using testsupport::findIn;
using testsupport::LocalServer;
using testsupport::namePath;

class ItemWindowTest : public BundledClientFixture {};

TEST_F(ItemWindowTest, AChestOpenedAfterAFailedTryThenASparePieceSoldAndTheStrengthenedOneDegraded) {
    // Locals are destroyed in reverse order, so declaring the server first keeps it alive until
    // the client that talks to it is gone.
    LocalServer server(bundledServer());
    auto client = start(server, [](client::Settings& s) { s.debug = true; });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
    ASSERT_TRUE(hud);
    auto& input = player();
    // The target is the HUD's name path with the child's name appended, so this click depends on
    // the name _appChangeBottomBtn staying as it is.
    input.clickOn(namePath(*hud) + u"._appChangeBottomBtn");
    advance(100);
    ASSERT_TRUE(settle([&] { return hud->getRightButtenBar()->goodsBtn()->visible(); }));
    input.clickOn(namePath(*hud->getRightButtenBar()) + u".goods");
    ASSERT_TRUE(settle([&] { return Item::exists() && Item::existing()->stage(); }));
    auto tabButton = Item::existing()->tabButton(game::common::WindowName::ITEM_ITEMS_TAB);
    ASSERT_TRUE(tabButton && tabButton->visible());
    input.clickOn(namePath(*tabButton));
    const auto tab = Item::existing()->itemsTab();
    // The request count alone does not show that the reply has filled the grid. The child count is
    // awaited too, because getChildAt(0) is read next.
    ASSERT_TRUE(settle([&] { return tab->stage() && count(server, "items/getitems") >= 1u && tab->list()->numChildren() > 0; }));

    auto cell = rt::as<ItemList>(tab->list()->getChildAt(0));
    ASSERT_TRUE(cell);
    // The cast gives null for any other kind of item, so the assertion after it also proves that
    // the first cell holds a chest. The object is kept because its id is looked up again after the
    // grid may have changed.
    const auto chest = cell->data().as<ItemChestVO>();
    ASSERT_TRUE(chest);
    input.clickOn(namePath(*cell));
    advance(100);
    ASSERT_TRUE(tab->openChestBtn && tab->openChestBtn->visible());
    input.clickOn(namePath(*tab->openChestBtn));
    rt::Ref<game::components::Alert> alert;
    ASSERT_TRUE(settle([&] {
        // Searched afresh on each poll and stored outside the lambda, so the alert found can be
        // clicked afterwards. Its flagCont must have a child first, since the answer is a click on
        // child 0.
        alert = findIn<game::components::Alert>(rt::Stage::getInstance());
        return count(server, "items/chest") == 1u && alert && alert->flagCont()->numChildren() > 0;
    }));
    input.clickOn(namePath(*alert->flagCont()->getChildAt(0)));
    advance(300);
    const auto& shown = game::model::ItemModelLocator::getInstance()->cheatItemsList->itemList;
    // Looks in the model's shown list, not in the grid. showList() is asked for on each call, so a
    // polling caller sees the list as it is after a reply; a missing list or array counts as not
    // holding the id.
    const auto holds = [&](const rt::String& id) {
        const auto list = shown->showList();
        if (!list || !list->arr()) return false;
        for (const rt::Value& v : list->arr()->items())
            if (auto c = v.as<ItemChestVO>(); c && c->role_item_id == id) return true;
        return false;
    };
    EXPECT_TRUE(holds(chest->role_item_id)) << "the chest stays after the error";
    EXPECT_GT(tab->list()->numChildren(), 0);

    // The counterpart of holds for what the grid displays: it reads the data of the cells now in
    // the list and compares ids, so it does not depend on which cell shows the item.
    const auto inGrid = [&](const rt::String& id) {
        for (int i = 0; i < tab->list()->numChildren(); ++i)
            if (auto c = rt::as<ItemList>(tab->list()->getChildAt(i)))
                if (auto item = c->data().as<game::vo::item::ItemBasicVO>(); item && item->role_item_id == id) return true;
        return false;
    };
    ASSERT_TRUE(tab->openChestBtn->visible());
    input.clickOn(namePath(*tab->openChestBtn));
    // Counts run over the whole test, so the second try makes 2, not 1. The model is polled as
    // well, because the request can be counted before its reply is applied.
    ASSERT_TRUE(settle([&] { return count(server, "items/chest") == 2u && !holds(chest->role_item_id); }));
    EXPECT_FALSE(inGrid(chest->role_item_id)) << "gone from the grid";
    EXPECT_GT(tab->list()->numChildren(), 0) << "the other chest stays";

    // The equipment category: a spare piece (not fitted, not strengthened) is sold.
    auto equipmentKind = rt::as<game::module::item::ItemRaido>(tab->itemRadioList()->getChildAt(1));
    ASSERT_TRUE(equipmentKind && equipmentKind->radio());
    advance(1000);
    input.clickOn(namePath(*equipmentKind->radio()));
    ASSERT_TRUE(settle([&] { return tab->sellBtn->visible() && tab->list()->numChildren() == 12; }))
        << "13 pieces: a full first page";
    rt::Ref<ItemList> spare;
    // The !spare condition ends the search at the first match. Level 0 means not strengthened and
    // ship id "0" means not fitted; only the cells of the page on display are searched.
    for (int i = 0; i < tab->list()->numChildren() && !spare; ++i)
        if (auto c = rt::as<ItemList>(tab->list()->getChildAt(i)))
            if (auto e = c->data().as<game::vo::fleet::EquipmentRoleSimpleVO>(); e && e->level == 0 && e->role_ship_id == u"0")
                spare = c;
    ASSERT_TRUE(spare);
    // The id is held in its own string, so it can still be looked up once the sale has changed the
    // grid.
    const rt::String sold = spare->data().as<game::vo::fleet::EquipmentRoleSimpleVO>()->role_item_id;
    input.clickOn(namePath(*spare));
    advance(100);
    input.clickOn(namePath(*tab->sellBtn));
    rt::Ref<game::components::Alert> question;
    ASSERT_TRUE(settle([&] {
        question = findIn<game::components::Alert>(rt::Stage::getInstance());
        return question && question->flagCont()->numChildren() > 0;
    }));
    // This has to be checked while the question is still open; the click below is what lets the
    // count reach 1.
    EXPECT_EQ(count(server, "items/sell_equip"), 0u) << "nothing before the player's OK";
    input.clickOn(namePath(*question->flagCont()->getChildAt(0)));
    ASSERT_TRUE(settle([&] { return count(server, "items/sell_equip") == 1u && !inGrid(sold); }));
    // 13 pieces less the one sold leaves 12, which is exactly one full page.
    EXPECT_EQ(tab->page()->pageNum(), 1) << "12 pieces left";

    // The strengthened piece is degraded at once by the same button: one level down.
    const auto levelOf = [&](const rt::String& id) -> std::int64_t {
        for (int i = 0; i < tab->list()->numChildren(); ++i)
            if (auto c = rt::as<ItemList>(tab->list()->getChildAt(i)))
                if (auto e = c->data().as<game::vo::fleet::EquipmentRoleSimpleVO>(); e && e->role_item_id == id) return e->level;
        // No piece has this level, so waiting for level 1 also requires the piece to be still in
        // the grid.
        return -1;
    };
    rt::Ref<ItemList> strengthened;
    // Searched only after the sale, so the cell found belongs to the grid as it now stands.
    for (int i = 0; i < tab->list()->numChildren() && !strengthened; ++i)
        if (auto c = rt::as<ItemList>(tab->list()->getChildAt(i)))
            if (auto e = c->data().as<game::vo::fleet::EquipmentRoleSimpleVO>(); e && e->level == 2) strengthened = c;
    ASSERT_TRUE(strengthened);
    const rt::String degraded = strengthened->data().as<game::vo::fleet::EquipmentRoleSimpleVO>()->role_item_id;
    advance(1000);
    input.clickOn(namePath(*strengthened));
    advance(100);
    ASSERT_TRUE(tab->strengthenLevelText);
    // Shows that the click selected the level 2 piece before the shared button acts on it.
    EXPECT_EQ(tab->strengthenLevelText->text(), u"+2");
    input.clickOn(namePath(*tab->sellBtn));
    // The level goes from 2 to 1 with no question answered in between, unlike the sale.
    ASSERT_TRUE(settle([&] { return count(server, "items/degrade") == 1u && levelOf(degraded) == 1; }));
    // The 1 is the earlier sale of the spare piece; a second sale would make it 2.
    EXPECT_EQ(count(server, "items/sell_equip"), 1u) << "no sale";

    advance(1000);
    // Dispatched on the stage itself instead of through the input driver. Nothing is asserted
    // afterwards, so this step fails only if handling the click throws or crashes.
    rt::Stage::getInstance()->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
}

}  // namespace
