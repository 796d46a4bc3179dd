// The spare equipment cell: its level text, what its pointer events report until clear, and
// its selection that never changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/module/fleet/equipment/EquipmentItem.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "rt/MouseEvent.h"
#include "rt/XML.h"
#include "support/SourceDir.h"
#include "support/UiFixture.h"

namespace {

using game::components::velmarComponents::events::ItemRendererEvent;
using game::module::fleet::equipment::EquipmentItem;
using game::vo::fleet::EquipmentRoleSimpleVO;

// Works on a bare cell with no window around it. The fixture supplies the item UI config and one
// symbol, then each test feeds values to setData() and reads back the text, the stored data and
// the events the cell dispatches. Mouse events are dispatched on the cell itself, so no pointer
// position or hit testing is involved.
class EquipmentItemTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        game::common::Constants::UIC_ITEM() = rt::XML::parse(rt::String::fromUtf8(
            testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Item.xml")));
        testsupport::defineSymbols(R"([{"name": "fleet.view.EquipView", "kind": "MovieClip", "bounds": [0, 0, 52, 52]}])", "fleetTest");
    }
    static rt::Ref<EquipmentRoleSimpleVO> item(std::uint32_t level) {
        auto vo = rt::make<EquipmentRoleSimpleVO>();
        vo->name = u"cannon_iron";
        vo->level = level;
        return vo;
    }
};

// Each row gets a new cell, so nothing carries over between rows. Level 0 gives an empty text, not
// "+0"; level 3 gives "+3"; a value of another class is not kept, so data() stays nullish.
TEST_F(EquipmentItemTest, TheLevelTextByItem) {
    struct Case {
        rt::Value data;
        const char* shown;
        bool stored;
    } cases[] = {{rt::Value(item(0)), "", true}, {rt::Value(item(3)), "+3", true},
                 {rt::Value(rt::make<game::vo::partners::PartnerSimpleVO>()), "", false}};
    for (const Case& c : cases) {
        auto cell = rt::make<EquipmentItem>();
        ASSERT_TRUE(cell->nameText);
        ASSERT_TRUE(cell->_equipment);
        cell->setData(c.data);
        EXPECT_EQ(cell->nameText->text().toUtf8(), c.shown);
        EXPECT_EQ(!cell->data().isNullish(), c.stored);
        EXPECT_EQ(cell->itemWidth(), 52);
    }
}

TEST_F(EquipmentItemTest, ClicksUntilClearedHoverAlwaysAndNoSelection) {
    auto cell = rt::make<EquipmentItem>();
    cell->setData(rt::Value(item(1)));
    std::vector<std::string> heard;
    for (const char16_t* type : {ItemRendererEvent::ITEMRENDERER_ROLL_OVER, ItemRendererEvent::ITEMRENDERER_ROLL_OUT,
                                 ItemRendererEvent::ITEMRENDER_SELECTED})
        cell->addEventListener(type, [&](rt::Event& e) {
            auto& r = static_cast<ItemRendererEvent&>(e);
            // The " (other)" suffix appears when the event carries anything but this very cell, so
            // one list comparison checks type, order and payload together.
            heard.push_back(e.type().toUtf8() + (r.data.as<EquipmentItem>() == cell ? "" : " (other)"));
        });
    auto pointer = [&] {
        for (const char16_t* type : {rt::MouseEvent::MOUSE_OVER, rt::MouseEvent::CLICK, rt::MouseEvent::MOUSE_OUT})
            cell->dispatchEvent(rt::make<rt::MouseEvent>(type));
    };
    pointer();
    EXPECT_EQ(heard, (std::vector<std::string>{"ITEMRENDERER_ROLL_OVER", "ITEMRENDER_SELECTED", "ITEMRENDERER_ROLL_OUT"}));
    cell->clear();
    // Without this the second comparison would still hold the three events heard before clear().
    heard.clear();
    pointer();
    EXPECT_EQ(heard, (std::vector<std::string>{"ITEMRENDERER_ROLL_OVER", "ITEMRENDERER_ROLL_OUT"}));
    // Counted before the call so that setSelected(true) can be shown to add no filter as well as
    // to leave selected() false.
    const auto filters = cell->filterList().size();
    cell->setSelected(true);
    EXPECT_FALSE(cell->selected());
    EXPECT_EQ(cell->filterList().size(), filters);
}

}  // namespace
