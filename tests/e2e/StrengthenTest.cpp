// The forge from the HUD: the bottom bar's switch, the right bar's goods button opens the item
// window on its strengthen tab, which loads "items/getequips" and shows the first piece with its
// effects now and after the next level; a tap on the page's last cell, above the pager, shows that
// piece, and one on the first brings it back. Two clicks on the strengthen button strengthen it to
// +1 and +2 (the upgrade mark and the grown effects each time); with
// the automatic box ticked, the third reply gains three levels: the label counts up to +5 and no
// request follows.
#include <gtest/gtest.h>

#include <string>

#include "game/common/UIManager.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/TabButton.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/RightButtonBar.h"
#include "game/module/item/EquipmentItem.h"
#include "game/module/item/Item.h"
#include "game/module/item/StrengthenTab.h"
#include "game/utils/HashMap.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "main/Launch.h"
#include "main/Settings.h"
#include "rt/Array.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"
#include "rt/Value.h"
#include "e2e/BundledClient.h"
#include "support/LocalServer.h"

namespace {

using game::module::item::Item;
using game::module::item::StrengthenTab;
using game::vo::fleet::EquipmentRoleSimpleVO;
using testsupport::LocalServer;
using testsupport::namePath;

class StrengthenTest : public BundledClientFixture {};

TEST_F(StrengthenTest, APieceStrengthenedFromTheHUDByClicksAndThenSeveralLevelsAtOnce) {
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
    const auto tab = Item::existing()->strengthenTab();
    if (!tab->stage()) {
        auto button = Item::existing()->tabButton(game::common::WindowName::ITEM_STRENGTHEN_TAB);
        ASSERT_TRUE(button && button->visible());
        input.clickOn(namePath(*button));
    }
    ASSERT_TRUE(settle([&] {
        return tab->stage() && count(server, "items/getequips") >= 1u && tab->list()->numChildren() > 0 && tab->selectEquip;
    }));
    EXPECT_EQ(Item::existing()->panel(), tab) << "the window opens on the strengthen tab";
    auto first = rt::as<game::module::item::EquipmentItem>(tab->list()->getChildAt(0));
    ASSERT_TRUE(first && first->equipment());
    const rt::String id = first->equipment()->role_item_id;
    EXPECT_EQ(tab->selectEquip->role_item_id, id) << "the panel shows the first piece";
    EXPECT_EQ(tab->nameText->text(), first->equipment()->title);
    ASSERT_EQ(first->equipment()->level, 0u);
    const auto reads = [](const rt::Ref<game::display::GameTextField>& box, const rt::String& line) {
        return box->text().indexOf(line) >= 0;
    };
    // The first piece: the flagship's iron cannon.
    EXPECT_EQ(id, u"e1") << id.toUtf8();
    EXPECT_TRUE(reads(tab->nowinfoText, u"Attack + 12") && reads(tab->nowinfoText, u"Sailors + 5"))
        << "its effects now: " << tab->nowinfoText->text().toUtf8();
    // The next level's gain stands a space after the value it follows.
    EXPECT_TRUE(reads(tab->afterinfoText, u"Attack + 14 (next level +2)"))
        << "after the next level: " << tab->afterinfoText->text().toUtf8();
    ASSERT_EQ(tab->list()->numChildren(), 12) << "a full page";
    const auto last = rt::as<game::module::item::EquipmentItem>(tab->list()->getChildAt(11));
    ASSERT_TRUE(last && last->equipment());
    const rt::String lastId = last->equipment()->role_item_id;
    input.clickOn(namePath(*last));
    ASSERT_TRUE(settle([&] { return tab->selectEquip && tab->selectEquip->role_item_id == lastId; }));
    EXPECT_EQ(tab->nameText->text(), last->equipment()->title);
    input.clickOn(namePath(*first));
    ASSERT_TRUE(settle([&] { return tab->selectEquip && tab->selectEquip->role_item_id == id; }));

    const auto& main = game::model::MainModelLocator::getInstance()->main;
    const auto levelOf = [&]() -> std::int64_t {
        const auto map = main->equipments();
        if (!map || !map->arr()) return -1;
        for (const rt::Value& v : map->arr()->items())
            if (auto e = v.as<EquipmentRoleSimpleVO>(); e && e->role_item_id == id) return e->level;
        return -1;
    };
    const auto label = [&] { return tab->strengthenLevelText ? tab->strengthenLevelText->text().toUtf8() : std::string(); };
    const auto unmark = [&] {
        if (auto m = tab->getChildByName(u"upview")) tab->removeChild(m);
    };
    for (std::int64_t level : {1, 2}) {
        SCOPED_TRACE(level);
        unmark();
        ASSERT_TRUE(tab->strengthenBtn->visible() && tab->strengthenBtn->enabled());
        input.clickOn(namePath(*tab->strengthenBtn));
        // The reply echoes the request's role_item_id: the piece in the map is the one sent.
        ASSERT_TRUE(settle([&] {
            return count(server, "items/strengthen_confim") == static_cast<std::size_t>(level) && levelOf() == level;
        })) << levelOf();
        EXPECT_EQ(label(), "+" + std::to_string(level));
        EXPECT_TRUE(reads(tab->nowinfoText, u"Attack + " + rt::numberToString(static_cast<double>(12 + 2 * level))))
            << "the reply's piece with its grown effects: " << tab->nowinfoText->text().toUtf8();
        EXPECT_TRUE(tab->getChildByName(u"upview")) << "the upgrade mark";
        EXPECT_EQ(main->selectedEquipments()->role_item_id, id);
    }

    // Automatic: the third reply gains three levels; the label counts up, nothing more is sent.
    input.clickOn(namePath(*tab->checkBox));
    advance(100);
    ASSERT_TRUE(tab->checkBox->selected());
    input.clickOn(namePath(*tab->strengthenBtn));
    ASSERT_TRUE(settle([&] { return count(server, "items/strengthen_confim") == 3u && levelOf() == 5; }));
    ASSERT_TRUE(settle([&] { return label() == "+5" && tab->strengthenBtn->enabled(); })) << label();
    for (int i = 0; i < 30; ++i) {  // three seconds of the clock, the network served meanwhile
        advance(100);
        runUntil([] { return false; }, 10);
    }
    EXPECT_EQ(count(server, "items/strengthen_confim"), 3u) << "no automatic strengthening after several levels";
    EXPECT_EQ(label(), "+5");
    rt::Stage::getInstance()->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
}

}  // namespace
