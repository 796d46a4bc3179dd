// The items tab's category filter entries in a list on the bundled Item.xml: the first entry is
// chosen while none is, a refill keeps the chosen label, and a click turns the entry on and
// reports it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "game/common/Constants.h"
#include "game/components/RadioButton.h"
#include "game/components/RadioButtonGroup.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/module/item/ItemRaido.h"
#include "game/module/item/ItemsTab.h"
#include "game/utils/HashMap.h"
#include "game/vo/item/ItemRadioSimpleVO.h"
#include "rt/InputDriver.h"
#include "rt/XML.h"
#include "support/SourceDir.h"

namespace {

using game::components::velmarComponents::List;
using game::components::velmarComponents::events::ItemRendererEvent;
using game::module::item::ItemRaido;
using game::module::item::ItemsTab;
using game::vo::item::ItemRadioSimpleVO;

// Drives a list of ItemRaido entries on its own, with no ItemsTab object, and checks which radio
// button is on. fill() builds the label objects and hands them to the list, on() reads the lit
// buttons back from the entries, and chosen() reads the choice kept in ItemsTab's static
// selectRadio. That static outlives a list, so SetUp and TearDown both clear it. The first test
// writes it between two fills, and the second fill must then light the entry with that label.
class ItemRaidoTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        game::common::Constants::UIC_ITEM() = testsupport::bundledUiConfig("Item.xml");
        ItemsTab::selectRadio() = nullptr;
        list = rt::make<List>(1, 4, &ItemRaido::staticClassInfo(), 4, 0);
        list->setName(u"itemRadioList");
        stage()->addChild(list);
    }
    void TearDown() override {
        stage()->removeChild(list);
        list.reset();
        ItemsTab::selectRadio() = nullptr;
        WindowFixture::TearDown();
    }
    void fill(std::initializer_list<const char*> labels) {
        auto map = rt::make<game::utils::HashMap>();
        int n = 0;
        // Numbers run from 1 in argument order, and each call makes new objects, so a refill
        // shares no label object with the fill before it.
        for (const char* label : labels) map->add(rt::Value(rt::make<ItemRadioSimpleVO>(rt::String::fromUtf8(label), rt::Value(++n))));
        list->setData(map);
    }
    rt::Ref<ItemRaido> entry(int i) const { return rt::as<ItemRaido>(list->getChildAt(i)); }
    // The labels whose radio button is on.
    std::vector<std::string> on() const {
        std::vector<std::string> labels;
        // rt::as gives null for a child that is no ItemRaido; the checks skip such a child, and
        // also an entry without a radio button.
        for (int i = 0; i < list->numChildren(); ++i)
            if (auto e = entry(i); e && e->radio() && e->radio()->selected())
                labels.push_back(e->data().as<ItemRadioSimpleVO>()->label.toUtf8());
        return labels;
    }
    std::string chosen() const { return ItemsTab::selectRadio() ? ItemsTab::selectRadio()->label.toUtf8() : "(none)"; }
    rt::Ref<List> list;
};

TEST_F(ItemRaidoTest, TheFirstEntryIsChosenAndARefillKeepsTheChosenLabel) {
    fill({"All", "Props", "Fragments"});
    ASSERT_EQ(list->numChildren(), 3);
    EXPECT_EQ(on(), std::vector<std::string>{"All"});
    EXPECT_EQ(chosen(), "All");
    auto first = entry(0);
    EXPECT_EQ(first->radio()->value.as<ItemRadioSimpleVO>(), first->data().as<ItemRadioSimpleVO>());
    EXPECT_EQ(first->radio()->label().toUtf8(), "All");
    EXPECT_EQ(first->radio()->group(), ItemsTab::group());

    // Lets go of the first entry, so the test itself holds no old entry when the refill below
    // counts the group's buttons.
    first.reset();
    input().clickOn(*entry(2)->radio());
    EXPECT_EQ(on(), std::vector<std::string>{"Fragments"});

    ItemsTab::selectRadio() = entry(2)->data().as<ItemRadioSimpleVO>();  // as the tab does on the report
    // Fragments moves from index 2 to index 1 and its number from 3 to 2. Keeping the old position
    // or the old number would light Props instead.
    fill({"All", "Fragments", "Props"});
    EXPECT_EQ(on(), std::vector<std::string>{"Fragments"}) << "the label chosen before, in its new place";
    EXPECT_EQ(chosen(), "Fragments");
    // Two fills of three labels would give six buttons if the first three stayed in the shared
    // group.
    EXPECT_EQ(ItemsTab::group()->numRadioButtons(), 3) << "the refill's buttons only";
}

TEST_F(ItemRaidoTest, AClickTurnsTheEntryOnAndReportsIt) {
    fill({"All", "Props"});
    std::vector<rt::Ref<ItemRaido>> heard;
    // Both entries get a listener, so the count of one below also shows that the entry not clicked
    // stays silent.
    for (int i = 0; i < 2; ++i)
        entry(i)->addEventListener(ItemRendererEvent::ITEMRENDER_SELECTED, this, u"heard", [&heard](rt::Event& e) {
            heard.push_back(static_cast<ItemRendererEvent&>(e).data.as<ItemRaido>());
        });
    // The click goes to the entry itself, not to its radio button as in the test above, and must
    // still turn the button on.
    input().clickOn(*entry(1));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], entry(1));
    EXPECT_EQ(on(), std::vector<std::string>{"Props"});
    // The list's own selection shows nowhere but on the radio button.
    entry(0)->setSelected(true);
    EXPECT_EQ(on(), std::vector<std::string>{"Props"});
}

}  // namespace
