// The fragment tip of the item window's inventory and synthesis tabs: hovering a fragment shows
// the equipment it composes into, attack before defence at the row's values, from the tip's own
// copy: however often it is hovered, the static equipment row keeps its effect lists, their
// objects and their order for every later screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../BuyPanelFixture.h"
#include "game/commands/item/item/ItemReplies.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/ItemModelLocator.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/item/ItemGridTab.h"
#include "game/module/item/ItemList.h"
#include "game/module/item/ItemsTab.h"
#include "game/module/item/SyntheticTab.h"
#include "game/utils/HashMap.h"
#include "game/vo/fleet/EquipmentEffectVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/item/ItemListVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"

namespace {

using game::common::Constants;
using game::module::item::ItemGridTab;
using game::module::item::ItemList;
using game::vo::fleet::EquipmentEffectVO;
using game::vo::fleet::EquipmentRoleSimpleVO;

// Hovers a fragment in two different tabs and checks both the tip's text and the static equipment
// row behind it. SetUp loads one fragment and the equipment it composes into, the test fills the
// inventory and moves the pointer, and order turns an effect list into a string that can be
// compared before and after. The static data and the selected item live in singletons, so the
// selection is reset at both ends of a test. A tab has to be hidden and given time before it
// leaves the stage.
class FragmentTipTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        defineContentLibrary("assets/swf/ChurchView.swf", "ChurchView");
        Constants::UIC_ITEM() = testsupport::bundledUiConfig("Item.xml");
        Constants::UIC_GAME_UI()->appendChild(rt::XML::parse(uR"(<ItemTipPanel><text name="titleText"/>
            <text name="levelText"/><text name="placeText"/><text name="blessLVText"/><text name="effectsText"/>
            <text name="introductionText"/><iconImg/></ItemTipPanel>)"));
        // The fragment composes into the long gun, whose effects come in the table's order (defence first).
        auto res = testsupport::JsonResource::install();
        // The fragment's synthetic_id 5001 leads to the equipment row. Defence 9 is stored before
        // attack 5, the reverse of what the tip shows, so sorting the row itself would change its
        // order and be noticed.
        res->json[u"ItemStaticData"] = testsupport::json(R"({"chests": [], "stuffs": [], "spirits": [], "blessings": [],
            "fragments": [{"item_id": 3001, "name": "f1", "title": "Gun piece", "rare": 2, "fragments": 10, "synthetic_id": 5001}],
            "equipments": [{"item_id": 5001, "place": "WEAPON", "name": "gun", "title": "Long gun", "rare": 3, "effects": [
              {"effect": "EFFECT_DEFENCE_ADD", "add": 9}, {"effect": "EFFECT_ATTACK_ADD", "add": 5}]}]})");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        game::model::ItemModelLocator::getInstance()->cheatItemsList->selectItem(rt::null);
    }
    void TearDown() override {
        // Still set only when a failed assertion left the test early; the test's own loop closes
        // each tab and sets this to null.
        if (tab) {
            tab->hide();
            advance(400);
            if (tab->parent()) tab->parent()->removeChild(tab);
            tab = nullptr;
        }
        game::model::ItemModelLocator::getInstance()->cheatItemsList->selectItem(rt::null);
        BuyPanelFixture::TearDown();
    }
    // Writes each effect as name+value, joined by commas in list order, for example
    // "EFFECT_DEFENCE_ADD+9,EFFECT_ATTACK_ADD+5". Entries of another type are skipped.
    static std::string order(const rt::Ref<rt::Array>& list) {
        std::string out;
        for (const auto& v : list->items())
            if (const auto e = v.as<EquipmentEffectVO>())
                out += (out.empty() ? "" : ",") + e->effect.toUtf8() + "+" + rt::numberToString(e->add).toUtf8();
        return out;
    }
    // Moves the pointer onto the grid's first cell, then off the tab.
    void hoverFirstCell() {
        const auto cell = rt::as<ItemList>(tab->list()->getChildAt(0));
        // A failure here returns from this helper only; the caller goes on to its own check of the
        // tip.
        ASSERT_TRUE(cell);
        // Bounds are taken in stage coordinates, because the pointer is moved on the stage. The
        // pointer is left at the cell's centre, and the caller moves it away.
        const auto b = cell->getBounds(stage().get());
        input().move(b.x + b.width / 2, b.y + b.height / 2);
        advance(100);
    }
    rt::Ref<ItemGridTab> tab;
};

TEST_F(FragmentTipTest, HoveringAFragmentTwiceLeavesTheStaticEquipmentAsItWas) {
    struct Case {
        const char* name;
        std::function<rt::Ref<ItemGridTab>()> make;
        int fragmentKind;  // the tab's radio entry listing the fragment
    };
    // The fragment entry sits at index 2 in the inventory tab but at index 0 in the synthesis tab,
    // so each case carries its own index.
    const Case cases[] = {
        {"inventory", [] { return rt::Ref<ItemGridTab>(rt::make<game::module::item::ItemsTab>()); }, 2},
        {"synthesis", [] { return rt::Ref<ItemGridTab>(rt::make<game::module::item::SyntheticTab>()); }, 0},
    };
    const auto row = game::common::StaticData::getInstance()->equipmentsStaticData()->getValueByKey(rt::Value(5001))
                         .as<EquipmentRoleSimpleVO>();
    ASSERT_TRUE(row && row->effects && row->baseEffects);
    // These references keep the original lists alive, so the pointer comparisons at the end cannot
    // be fooled by a new list at a reused address.
    const auto effects = row->effects, baseEffects = row->baseEffects;
    const std::string effectsBefore = order(effects), baseBefore = order(baseEffects);
    // The whole test rests on defence coming first in the row; if the data arrived already sorted,
    // a sort in place would go unseen.
    ASSERT_EQ(effectsBefore, "EFFECT_DEFENCE_ADD+9,EFFECT_ATTACK_ADD+5");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These are static and outlast a tab, so they are cleared to keep the second case from
        // starting with the first one's inventory or radio choice.
        game::module::item::ItemsTab::itemData = nullptr;
        game::module::item::ItemsTab::selectRadio() = nullptr;
        game::module::item::SyntheticTab::selectRadio() = nullptr;
        tab = c.make();
        stage()->addChild(tab);
        tab->show();
        advance(400);
        game::commands::item::item::ItemReplies::keepInventory(
            testsupport::json(R"({"chests": [], "fragments": [{"item_id": 3001, "role_item_id": "f", "amount": 3}]})")
                .as<rt::DynObject>());
        advance(10);
        tab->itemRadioList()->setSelectedIndex(c.fragmentKind);
        advance(10);
        // The second hover starts from whatever the first one left in the row, so damage that
        // shows only on repetition is caught too.
        for (int hover = 1; hover <= 2; ++hover) {
            SCOPED_TRACE(hover);
            hoverFirstCell();
            const auto tip = game::module::gameUI::ItemTipPanel::existing();
            ASSERT_TRUE(tip && tip->effectsText && tip->isShow());
            // The composed gun's effects, attack before defence, at the row's values.
            const std::string shown = tip->effectsText->rt::TextField::text().toUtf8();
            // The values 5 and 9 differ, so each number identifies its effect, and comparing the
            // two positions gives the order in which they are shown.
            const auto attack = shown.find(" 5 + "), defence = shown.find(" 9 + ");
            ASSERT_NE(attack, std::string::npos) << shown;
            ASSERT_NE(defence, std::string::npos) << shown;
            EXPECT_LT(attack, defence) << shown;
            // Goes to the stage's far corner, so that the next hover is a fresh entry into the
            // cell.
            input().move(stage()->stageWidth() - 1, stage()->stageHeight() - 1);
            advance(100);
        }
        // Two kinds of check are needed: the pointers show that the lists were not replaced, and
        // the strings below show that their contents and order were not changed inside the same
        // list.
        EXPECT_EQ(row->effects.get(), effects.get());
        EXPECT_EQ(row->baseEffects.get(), baseEffects.get()) << "the row's base list is its own";
        EXPECT_NE(row->baseEffects.get(), row->effects.get());
        EXPECT_EQ(order(row->effects), effectsBefore) << "never sorted in place";
        EXPECT_EQ(order(row->baseEffects), baseBefore);
        tab->hide();
        advance(400);
        if (tab->parent()) tab->parent()->removeChild(tab);
        tab = nullptr;
    }
}

}  // namespace
