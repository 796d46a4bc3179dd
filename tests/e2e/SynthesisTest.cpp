// The synthesis tab end to end: the bundled client reaches the main city; in the application
// build the HUD's menu switch shows the right-hand menu, whose goods button opens the item window
// on its synthesis tab. The tab asks for the inventory ("items/getitems") and lists the
// equipment fragments; the first cell shown, with enough fragments, is integrated free
// ("items/integrate" with its role_item_id and is_use_gold false). The reply is kept as the
// inventory, its chests become the items tab's shown list and the count line shows the
// fragment's new amount.
#include <gtest/gtest.h>

#include <string>

#include "game/common/UIManager.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/TabButton.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/ItemModelLocator.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/RightButtonBar.h"
#include "game/module/item/Item.h"
#include "game/module/item/ItemList.h"
#include "game/module/item/ItemsTab.h"
#include "game/module/item/SyntheticTab.h"
#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/item/ItemChestVO.h"
#include "game/vo/item/ItemFragmentVO.h"
#include "game/vo/item/ItemListVO.h"
#include "main/Launch.h"
#include "main/Settings.h"
#include "rt/SimpleButton.h"
#include "rt/DynObject.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "e2e/BundledClient.h"
#include "support/LocalServer.h"

namespace {

using game::module::item::Item;
using game::module::item::ItemList;
using game::vo::item::ItemFragmentVO;
using testsupport::LocalServer;
using testsupport::namePath;

class SynthesisTest : public BundledClientFixture {};

TEST_F(SynthesisTest, AFragmentIntegratedFromTheHudsGoodsButton) {
    LocalServer server(bundledServer());
    // The goods button opens with its unlock movie, which the debug build plays.
    auto client = start(server, [](client::Settings& s) { s.debug = true; });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
    ASSERT_TRUE(hud);
    auto& input = player();
    input.clickOn(namePath(*hud) + u"._appChangeBottomBtn");
    advance(100);
    ASSERT_TRUE(hud->getRightButtenBar()->visible());
    ASSERT_TRUE(settle([&] { return hud->getRightButtenBar()->goodsBtn()->visible(); }));
    input.clickOn(namePath(*hud->getRightButtenBar()) + u".goods");
    ASSERT_TRUE(settle([&] { return Item::exists() && Item::existing()->stage(); }));
    // The window opens on the strengthen tab; the synthesis is its third tab button.
    auto tabButton = Item::existing()->tabButton(game::common::WindowName::ITEM_SYNTHETIC_TAB);
    ASSERT_TRUE(tabButton && tabButton->visible());
    input.clickOn(namePath(*tabButton));
    const auto tab = Item::existing()->syntheticTab();
    ASSERT_TRUE(settle([&] { return tab->stage() && count(server, "items/getitems") == 1u && tab->list()->numChildren() > 0; }));

    // The first cell: the equipment fragment with enough for one integration.
    auto cell = rt::as<ItemList>(tab->list()->getChildAt(0));
    ASSERT_TRUE(cell);
    const auto fragment = cell->data().as<ItemFragmentVO>();
    ASSERT_TRUE(fragment);
    EXPECT_EQ(fragment->role_item_id, u"rf2");
    EXPECT_GE(fragment->amount, fragment->fragments);
    input.clickOn(namePath(*cell));
    advance(100);
    ASSERT_EQ(tab->selectItem().get(), fragment.get());
    ASSERT_TRUE(tab->integrateBtn->visible() && tab->integrateBtn->enabled());
    input.clickOn(namePath(*tab->integrateBtn));
    ASSERT_TRUE(settle([&] { return count(server, "items/integrate") == 1u; }));
    const auto actions = server.gameActions();
    EXPECT_LT(std::find(actions.begin(), actions.end(), "items/getitems"),
              std::find(actions.begin(), actions.end(), "items/integrate"));

    // The integration reply: kept, its chests shown, the fragment's new count.
    ASSERT_TRUE(settle([&] {
        const auto& kept = game::module::item::ItemsTab::itemData;
        return kept && kept->hasOwn(u"is_use_gold");
    }));
    const auto& kept = game::module::item::ItemsTab::itemData;
    EXPECT_EQ(rt::toString(kept->get(u"role_item_id")), u"rf2");
    EXPECT_EQ(rt::toString(kept->get(u"is_use_gold")), u"false");
    const auto shown = game::model::ItemModelLocator::getInstance()->cheatItemsList->itemList->showList();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->length(), 2);
    EXPECT_TRUE(shown->getValueByKey(rt::Value(1002)).as<game::vo::item::ItemChestVO>()) << "the new chest";
    const auto after = rt::as<ItemFragmentVO>(tab->selectItem());
    ASSERT_TRUE(after);
    EXPECT_EQ(after->role_item_id, u"rf2");
    EXPECT_EQ(after->amount, 2u);
    EXPECT_EQ(tab->integrateText->htmlText(), u"Fragments held: 2 / needed: 10");
}

}  // namespace
