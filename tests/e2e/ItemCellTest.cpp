// The item cell in a grid outside the item window, end to end: the bundled client in the main
// city opens the fleet window from the HUD, switches to the enhancement tab, whose book cell
// shows the server's book with its count; the pointer over it shows the item tip, and a click
// makes the book the items tab's selected item.
#include <gtest/gtest.h>

#include "game/common/UIManager.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/display/GameTextField.h"
#include "game/model/ItemModelLocator.h"
#include "game/module/fleet/Fleet.h"
#include "game/module/fleet/enhance/EnhanceTab.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/RightButtonBar.h"
#include "game/module/item/ItemList.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemListVO.h"
#include "rt/InputDriver.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"
#include "e2e/BundledClient.h"
#include "support/LocalServer.h"

namespace {

using testsupport::findIn;
using testsupport::LocalServer;
using testsupport::namePath;

class ItemCellTest : public BundledClientFixture {};

TEST_F(ItemCellTest, TheEnhancementBookCellShowsItsTipAndBecomesTheSelectedItem) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    ASSERT_TRUE(openFleetTab(server, u"enhanceTab"));
    const auto fleet = game::module::fleet::Fleet::existing();
    const auto tab = fleet->enhanceTab();
    ASSERT_TRUE(settle([&] { return tab->stage() && count(server, "fleet/enhance") >= 1u; }));

    // The server's book: its count.
    rt::Ref<game::module::item::ItemList> cell;
    ASSERT_TRUE(settle([&] {
        cell = findIn<game::module::item::ItemList>(tab, u"item");
        return cell && cell->data().as<game::vo::item::ItemBasicVO>();
    }));
    const auto book = cell->data().as<game::vo::item::ItemBasicVO>();
    EXPECT_EQ(book->item_id, 9301u);
    ASSERT_TRUE(cell->numText);
    EXPECT_EQ(cell->numText->htmlText(), u"2");

    using game::module::gameUI::ItemTipPanel;
    auto tipShown = [] { return ItemTipPanel::existing() && ItemTipPanel::existing()->stage() && ItemTipPanel::existing()->visible(); };
    input.moveOn(namePath(*cell));
    advance(500);
    EXPECT_TRUE(tipShown());
    input.clickOn(namePath(*cell));
    EXPECT_EQ(game::model::ItemModelLocator::getInstance()->cheatItemsList->selectItem().as<game::vo::item::ItemBasicVO>(), book);
    input.move(0, 0);
    advance(1000);
    EXPECT_FALSE(tipShown());
}

}  // namespace
