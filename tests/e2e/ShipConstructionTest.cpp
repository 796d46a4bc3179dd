// The player's road through the shipyard's construction tab in the app build: the shipyard
// button, the construction tab, one owned stuff dragged onto each slot of the design that can
// be built, the construct button and the pay panel's confirmation; the construction reply
// brings the new ship, the built design, the lowered stacks and an empty board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/BundledClient.h"
#include "game/common/Lang.h"
#include "game/common/UIManager.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/TabButton.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/shipyard/Shipyard.h"
#include "game/module/shipyard/create/ShipCreateTab.h"
#include "game/module/shipyard/create/ShipDesignItem.h"
#include "game/module/shipyard/create/ShipStuffItem.h"
#include "game/module/shipyard/create/StuffItem.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/vo/item/ItemDesignVO.h"
#include "game/vo/item/ItemStuffVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/InputDriver.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"
#include "rt/kit/GBox.h"
#include "support/LocalServer.h"
#include "support/SourceDir.h"

namespace {

using game::module::shipyard::Shipyard;
using game::module::shipyard::create::ShipCreateTab;
using game::module::shipyard::create::ShipDesignItem;
using game::module::shipyard::create::ShipStuffItem;
using game::module::shipyard::create::StuffItem;
using game::vo::item::ItemStuffVO;
using testsupport::LocalServer;
using testsupport::namePath;

class ShipConstructionTest : public BundledClientFixture {};

rt::Ref<StuffItem> stackCell(const ShipCreateTab& tab, const char16_t* id) {
    return testsupport::cellOf<StuffItem>(*tab.stuffList(), [id](const rt::Value& d) {
        auto s = d.as<ItemStuffVO>();
        return s && s->role_item_id == id;
    });
}

std::uint32_t amountOf(const ShipCreateTab& tab, const char16_t* id) {
    const auto& d = tab.tempStuffData();
    for (int i = 0; d && i < d->length(); ++i)
        if (auto s = d->getValueByIndex(i).as<ItemStuffVO>(); s && s->role_item_id == id) return s->amount;
    return 0;
}

TEST_F(ShipConstructionTest, StuffsDraggedOntoEverySlotBuildTheDesignsShip) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    ASSERT_TRUE(openShipyard());
    const auto shipyard = Shipyard::existing();
    ASSERT_TRUE(shipyard->tabButton(u"shipCreateTab"));
    input.clickOn(namePath(*shipyard->tabButton(u"shipCreateTab")));
    const auto tab = shipyard->shipCreateTab();
    ASSERT_TRUE(settle([&] { return tab->selectDesignVO() && tab->stuffList()->numChildren() > 0; }));
    EXPECT_EQ(count(server, "shipyard/design_info"), 1u);
    EXPECT_EQ(tab->selectDesignVO()->role_item_id, u"rd1") << "the first design that can be built";
    ASSERT_EQ(tab->imgList()->numChildren(), 6);
    // The slots have the size of their backgrounds: the board's second row ends above the
    // construct button, which a tap there reaches.
    EXPECT_FALSE(tab->imgList()->getBounds(tab.get()).intersects(tab->createBtn->getBounds(tab.get())));

    // Slots: SAILS SAILS DECK CANNON CANNON SPACE.
    const char16_t* stacks[] = {u"rs2", u"rs2", u"rs1", u"rs3", u"rs3", u"rs4"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        auto cell = stackCell(*tab, stacks[i]);
        ASSERT_TRUE(cell);
        auto target = rt::as<ShipStuffItem>(tab->imgList()->getChildAt(i));
        ASSERT_TRUE(target);
        // The dragged stuff follows the finger and lies over the slot as it lets go: the release
        // is at the slot's point and lands on the stuff.
        const auto from = testsupport::centreOnStage(*cell);
        const auto to = testsupport::centreOnStage(*target);
        input.drag(from.x, from.y, to.x, to.y);
        ASSERT_TRUE(settle([&] { return tab->getChildByName(u"tempStuff" + rt::numberToString(i)) != nullptr; }));
    }
    EXPECT_EQ(amountOf(*tab, u"rs2"), 1u);
    EXPECT_EQ(amountOf(*tab, u"rs3"), 0u) << "its last unit left the list";

    input.clickOn(namePath(*tab->createBtn));
    ASSERT_TRUE(settle([] { return game::module::PayPanel::exists() && game::module::PayPanel::existing()->isShow(); }));
    const auto pay = game::module::PayPanel::existing();
    EXPECT_TRUE(pay->line13HBox->visible()) << "paid in coins";
    ASSERT_TRUE(settleRoleRefresh(server)) << "the chat's role refresh lands before the request that changes the role";
    input.clickOn(namePath(*pay->okBtn));
    ASSERT_TRUE(settle([&] { return count(server, "shipyard/construct") == 1 && !tab->getChildByName(u"tempStuff0"); }));
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    ASSERT_TRUE(settle([&] {
        for (int i = 0; main->ships() && i < main->ships()->length(); ++i)
            if (main->ships()->getValueByIndex(i).as<game::vo::shipyard::ShipSimpleVO>()->role_ship_id == u"rs21") return true;
        return false;
    }));
    EXPECT_EQ(main->role()->coins, 11000);
    // The design shows as built, the board is empty, the stacks fell.
    auto first = rt::as<ShipDesignItem>(tab->list()->getChildAt(0));
    bool builtShown = false;
    for (int i = 0; i < tab->list()->numChildren(); ++i)
        if (auto c = rt::as<ShipDesignItem>(tab->list()->getChildAt(i)))
            if (c->data().as<game::vo::item::ItemDesignVO>()->role_item_id == u"rd1")
                builtShown = c->statusText && c->statusText->htmlText() == game::common::lang(u"380087");
    EXPECT_TRUE(builtShown);
    ASSERT_TRUE(first);
    for (const rt::Value& v : tab->stuffArray()->items()) EXPECT_TRUE(v.as<ItemStuffVO>()->role_item_id.isEmpty());
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(tab->getChildByName(u"tempStuff" + rt::numberToString(i)));
    EXPECT_EQ(amountOf(*tab, u"rs2"), 1u);
    EXPECT_EQ(amountOf(*tab, u"rs1"), 1u);
    EXPECT_EQ(amountOf(*tab, u"rs4"), 0u);
    // Rebuilt, the design is offered for re-construction at 0.75 of its 1000 coins.
    EXPECT_EQ(tab->selectDesignVO()->role_item_id, u"rd1");
    EXPECT_TRUE(tab->confirmReCreateBtn->visible());
    EXPECT_FALSE(tab->createBtn->visible());
    EXPECT_EQ(tab->priceText->htmlText(), game::utils::GameFormat::getMyriadNumber2(750));
}

}  // namespace
