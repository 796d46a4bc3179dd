// The inheritance panel and option cells on the bundled Item.xml: the panel's texts by place,
// and the options' labels, level differences, price tips and the tab's chosen option.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/components/RadioButton.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/item/EquipInheritItem.h"
#include "game/module/item/EquipInheritRaido.h"
#include "game/module/item/EquipInheritTab.h"
#include "game/module/item/Item.h"
#include "game/utils/HashMap.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/fleet/EnhanceSimpleVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/InputDriver.h"
#include "rt/XML.h"
#include "support/SourceDir.h"

namespace {

using game::components::velmarComponents::List;
using game::components::velmarComponents::events::ItemRendererEvent;
using game::module::item::EquipInheritItem;
using game::module::item::EquipInheritRaido;
using game::module::item::EquipInheritTab;
using game::vo::fleet::EnhanceSimpleVO;
using game::vo::fleet::EquipmentRoleSimpleVO;

// The title is fixed so that the panel test can compare the name text with a literal. The place
// defaults to WEAPON because the option tests vary just the level.
rt::Ref<EquipmentRoleSimpleVO> equipment(std::uint32_t level, const char16_t* place = u"WEAPON") {
    auto e = rt::make<EquipmentRoleSimpleVO>();
    e->title = u"Long gun";
    e->level = level;
    e->place = place;
    return e;
}

// The id decides which preview an option is measured against: in the cases below, 1 goes with
// coinsInheritEquipment and 2 with goldsInheritEquipment. Prices default to 0 for the test that
// looks at ids alone.
rt::Ref<EnhanceSimpleVO> option(std::uint32_t id, std::uint32_t coins = 0, std::int32_t golds = 0) {
    auto o = rt::make<EnhanceSimpleVO>();
    o->enhance_id = id;
    o->coins = coins;
    o->golds = golds;
    return o;
}

class EquipInheritCellsTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        defineContentLibrary("assets/swf/ItemView.swf", "ItemView");
        game::common::Constants::UIC_ITEM() = testsupport::bundledUiConfig("Item.xml");
        // The {0} templates let the expectations show the number that was put in: with "lose {0}"
        // a difference of 3 reads "lose 3", so a wrong sign or a wrong amount both fail.
        for (auto [id, text] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"710038", "Armour"}, {"710039", "Head"}, {"710040", "Poop"}, {"710041", "Weapon"},
                 {"710113", "lose {0}"}, {"710114", "gain {0}"}, {"380048", "Coins"}, {"380049", "Gold"},
                 {"380084", "{0} coins"}, {"380085", "{0} gold"}})
            setText(id, text);
        // The choice is static and the two previews sit in the shared model, so values left by
        // another test would change which option starts chosen and what the cells show. TearDown
        // clears the same three again.
        EquipInheritTab::selectInheritRadio() = nullptr;
        main()->coinsInheritEquipment = nullptr;
        main()->goldsInheritEquipment = nullptr;
        window = game::module::item::Item::instance();
        // The options take the parent's level from the tab of this window, which is why the window
        // is registered in the modules before a list is filled.
        ui->manager->modules().item = window;
    }
    void TearDown() override {
        // The panel test never fills a list, hence the null check. A list that was built leaves
        // the stage before its reference is dropped.
        if (list && list->parent()) list->parent()->removeChild(list);
        list.reset();
        EquipInheritTab::selectInheritRadio() = nullptr;
        main()->coinsInheritEquipment = nullptr;
        main()->goldsInheritEquipment = nullptr;
        // The window comes from instance(), so a parent piece set on its tab could stay for the
        // next test. It is cleared while the reference is still held.
        window->equipInheritTab()->setParentEquip(nullptr);
        ui->manager->modules().item = nullptr;
        window.reset();
        WindowFixture::TearDown();
    }
    static const rt::Ref<game::vo::main::MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }
    // The list is built on the first call and reused afterwards, so a second call is a refill of
    // the same list. A test that wants fresh cells resets the list reference first.
    void fill(std::initializer_list<rt::Ref<EnhanceSimpleVO>> options) {
        if (!list) {
            list = rt::make<List>(2, 1, &EquipInheritRaido::staticClassInfo(), 0, 4);
            stage()->addChild(list);
        }
        auto map = rt::make<game::utils::HashMap>();
        for (const auto& o : options) map->add(rt::Value(o));
        list->setData(map);
    }
    rt::Ref<EquipInheritRaido> cell(int i) const { return rt::as<EquipInheritRaido>(list->getChildAt(i)); }
    rt::Ref<List> list;
    rt::Ref<game::module::item::Item> window;
};

TEST_F(EquipInheritCellsTest, ThePanelShowsTitleLevelAndKindByPlace) {
    auto panel = rt::make<EquipInheritItem>();
    ASSERT_TRUE(panel->nameText && panel->typeText && panel->levelText && panel->inheritLevelText && panel->effectsText);
    ASSERT_TRUE(panel->upArrow && panel->downArrow && panel->titleBG);
    struct Case {
        const char16_t* place;
        // The order matters: one panel serves the whole table, and BLESS follows WEAPON so that
        // the kind already shown is the one expected to remain.
        const char* kind;
    } cases[] = {{u"ARMOR", "Armour"}, {u"HEAD", "Head"}, {u"POOP", "Poop"}, {u"WEAPON", "Weapon"},
                 {u"BLESS", "Weapon"} /* as it was */};
    for (const Case& c : cases) {
        SCOPED_TRACE(rt::String(c.place).toUtf8());
        // Both texts are filled before each setData to tell a cleared field from an untouched one:
        // the inherited level must come back empty, while the effects must still read "kept".
        panel->inheritLevelText->setText(u"+2");
        panel->effectsText->setText(u"kept");
        panel->setData(rt::Value(equipment(7, c.place)));
        EXPECT_EQ(panel->nameText->text().toUtf8(), "Long gun");
        EXPECT_EQ(panel->levelText->text().toUtf8(), "7");
        EXPECT_EQ(panel->typeText->text().toUtf8(), c.kind);
        EXPECT_EQ(panel->inheritLevelText->text().toUtf8(), "");
        EXPECT_EQ(panel->effectsText->text().toUtf8(), "kept");
        EXPECT_FALSE(panel->upArrow->visible());
        EXPECT_FALSE(panel->downArrow->visible());
    }
    panel->setData(rt::null);
    EXPECT_EQ(panel->nameText->text().toUtf8(), "Long gun") << "no value changes nothing";
}

TEST_F(EquipInheritCellsTest, OptionsShowTheirLevelDifferenceAndPrice) {
    struct Case {
        const char* what;
        std::uint32_t parent;
        rt::Ref<EquipmentRoleSimpleVO> coinsPreview, goldsPreview;
        const char *coinsLabel, *coinsText, *coinsTip, *goldsLabel, *goldsText, *goldsTip;
    } cases[] = {
        {"parent above both", 10, equipment(7), equipment(9), "Coins", "lose 3", "120 coins", "Gold", "lose 1", "15 gold"},
        {"a preview above", 5, equipment(5), equipment(8), "Coins", "lose 0", "120 coins", "Gold", "gain 3", "15 gold"},
        {"no gold preview", 5, equipment(4), nullptr, "Coins", "lose 1", "120 coins", "", "", ""},
        {"no previews", 5, nullptr, nullptr, "", "", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window->equipInheritTab()->setParentEquip(equipment(c.parent));
        main()->coinsInheritEquipment = c.coinsPreview;
        main()->goldsInheritEquipment = c.goldsPreview;
        // Dropping the reference makes fill build a new list, so the cells are created with this
        // case's parent and previews already in place.
        list.reset();
        fill({option(1, 120, 0), option(2, 0, 15)});
        ASSERT_EQ(list->numChildren(), 2);
        const char* labels[] = {c.coinsLabel, c.goldsLabel};
        const char* texts[] = {c.coinsText, c.goldsText};
        const char* tips[] = {c.coinsTip, c.goldsTip};
        for (int i = 0; i < 2; ++i) {
            auto o = cell(i);
            EXPECT_EQ(o->itemWidth(), 180);
            EXPECT_EQ(o->itemHeight(), 28);
            EXPECT_TRUE(o->acceptBtn);
            ASSERT_TRUE(o->radio() && o->coinTxet);
            // The radio carries the same option as its cell, so a chosen radio leads straight back
            // to the option.
            EXPECT_EQ(o->radio()->value.as<EnhanceSimpleVO>(), o->data().as<EnhanceSimpleVO>());
            EXPECT_EQ(o->radio()->label().toUtf8(), labels[i]);
            EXPECT_EQ(o->coinTxet->text().toUtf8(), texts[i]);
            EXPECT_EQ(game::utils::ToolTipUtil::getInstance(o)->toolTip().toUtf8(), tips[i]);
        }
    }
    // An option of another id gets a bare button.
    main()->coinsInheritEquipment = equipment(1);
    // Id 3 has both prices and a coins preview is set, yet nothing is shown: the id selects the
    // texts, not a price above zero.
    fill({option(3, 50, 5)});
    EXPECT_EQ(cell(0)->radio()->label().toUtf8(), "");
    EXPECT_EQ(cell(0)->coinTxet->text().toUtf8(), "");
}

TEST_F(EquipInheritCellsTest, TheFirstOptionIsChosenARefillKeepsTheChosenOneAndAClickReports) {
    // Collects the ids of the selected radios in list order. Comparing with a one-element vector
    // therefore also proves that the other radio is off.
    auto on = [this] {
        std::vector<std::uint32_t> ids;
        for (int i = 0; i < list->numChildren(); ++i)
            if (cell(i)->radio()->selected()) ids.push_back(cell(i)->data().as<EnhanceSimpleVO>()->enhance_id);
        return ids;
    };
    // SetUp left no choice, so filling the list must select the first radio and also store its
    // option in the tab's static choice.
    fill({option(1), option(2)});
    EXPECT_EQ(on(), std::vector<std::uint32_t>{1});
    ASSERT_TRUE(EquipInheritTab::selectInheritRadio());
    EXPECT_EQ(EquipInheritTab::selectInheritRadio()->enhance_id, 1u);
    EXPECT_EQ(cell(0)->radio()->group(), EquipInheritTab::group());

    int reports = 0;
    cell(1)->addEventListener(ItemRendererEvent::ITEMRENDER_SELECTED, this, u"heard", [&](rt::Event& e) {
        ++reports;
        EXPECT_EQ(static_cast<ItemRendererEvent&>(e).data.as<EquipInheritRaido>(), cell(1));
    });
    input().clickOn(*cell(1));
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(on(), std::vector<std::uint32_t>{2});

    // This is a new object with id 2, not the one held by the list, and the refill brings new
    // objects too. Matching by pointer would lose the choice here.
    EquipInheritTab::selectInheritRadio() = option(2);  // as the tab does on the report
    fill({option(1), option(2)});
    EXPECT_EQ(on(), std::vector<std::uint32_t>{2}) << "the chosen option by its id";
}

}  // namespace
