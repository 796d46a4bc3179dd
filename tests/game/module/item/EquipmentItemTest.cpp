// The equipment cell: its level and fitted texts, and what its pointer events report until
// clear.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/module/item/EquipmentItem.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/XML.h"
#include "support/SourceDir.h"
#include "support/UiFixture.h"

namespace {

using game::components::velmarComponents::events::ItemRendererEvent;
using game::module::item::EquipmentItem;
using game::vo::fleet::EquipmentRoleSimpleVO;

// Drives a lone equipment cell: each test makes one, hands it an item through setData, then reads
// back its texts, its picture or the events it sends. SetUp has to come first, because it puts in
// place the Item.xml layout, the frame symbol and the text expected for a fitted item. The item
// helper builds the value objects, so cases differ only in level, ship id or a name changed
// afterwards.
class EquipmentItemTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        game::common::Constants::UIC_ITEM() = testsupport::bundledUiConfig("Item.xml");
        testsupport::defineSymbols(R"([{"name": "skin.bg.Bg50X50", "kind": "MovieClip", "bounds": [0, 0, 52, 52]}])", "fleetTest");
        setText("710076", "Fitted");
    }
    // A ship id of "0" counts as not fitted, so callers that leave it out expect an empty status
    // text; "rs7" gives "Fitted".
    static rt::Ref<EquipmentRoleSimpleVO> item(std::uint32_t level, const char16_t* ship = u"0") {
        auto vo = rt::make<EquipmentRoleSimpleVO>();
        vo->name = u"cannon_iron";
        vo->level = level;
        vo->role_ship_id = ship;
        return vo;
    }
};

TEST_F(EquipmentItemTest, TheLevelAndFittedTextsByItem) {
    // Level 0 shows no text at all, while level 3 shows "+3". The last row passes an object of
    // another type: the cell must stay blank and its data must stay null, which is what stored =
    // false checks.
    struct Case {
        rt::Value data;
        const char* shown;
        const char* status;
        bool stored;
    } cases[] = {{rt::Value(item(0)), "", "", true},
                 {rt::Value(item(3)), "+3", "", true},
                 {rt::Value(item(2, u"rs7")), "+2", "Fitted", true},
                 {rt::Value(rt::make<game::vo::partners::PartnerSimpleVO>()), "", "", false}};
    for (const Case& c : cases) {
        auto cell = rt::make<EquipmentItem>();
        ASSERT_TRUE(cell->nameText && cell->statusText);
        ASSERT_TRUE(cell->_equipment);
        cell->setData(c.data);
        EXPECT_EQ(cell->nameText->text().toUtf8(), c.shown);
        EXPECT_EQ(cell->statusText->text().toUtf8(), c.status);
        EXPECT_EQ(!cell->data().isNullish(), c.stored);
        EXPECT_EQ(cell->itemWidth(), 52);
        EXPECT_EQ(cell->itemHeight(), 52);
    }
    // A reused cell shows one picture, the new one's.
    auto cell = rt::make<EquipmentItem>();
    cell->setData(rt::Value(item(1)));
    // Same level as the first item and only another name, so the picture is the one thing that has
    // to change.
    auto other = item(1);
    other->name = u"sail_linen";
    cell->setData(rt::Value(other));
    auto frame = rt::as<rt::DisplayObjectContainer>(cell->_equipment);
    ASSERT_TRUE(frame && cell->icon);
    int pictures = 0;
    // Compares by pointer and adds one for a child that is the cell's current icon, so 1 means the
    // loader the cell holds really sits in the frame.
    for (int i = 0; i < frame->numChildren(); ++i) pictures += frame->getChildAt(i).get() == cell->icon.get();
    EXPECT_EQ(pictures, 1);
    EXPECT_EQ(rt::as<game::components::GameLoader>(frame->getChildByName(u"icon")), cell->icon);
    EXPECT_NE(cell->icon->url().toUtf8().find("sail_linen"), std::string::npos);
}

TEST_F(EquipmentItemTest, PointerReportsUntilCleared) {
    auto cell = rt::make<EquipmentItem>();
    cell->setData(rt::Value(item(1)));
    std::vector<std::string> heard;
    for (const char16_t* type : {ItemRendererEvent::ITEMRENDERER_ROLL_OVER, ItemRendererEvent::ITEMRENDERER_ROLL_OUT,
                                 ItemRendererEvent::ITEMRENDER_SELECTED})
        cell->addEventListener(type, [&](rt::Event& e) {
            auto& r = static_cast<ItemRendererEvent&>(e);
            // Marks an event whose data is not this cell with " (other)", so a report carrying the
            // wrong object fails the list comparison below.
            heard.push_back(e.type().toUtf8() + (r.data.as<EquipmentItem>() == cell ? "" : " (other)"));
        });
    auto pointer = [&] {
        for (const char16_t* type : {rt::MouseEvent::MOUSE_OVER, rt::MouseEvent::MOUSE_MOVE, rt::MouseEvent::MOUSE_MOVE,
                                     rt::MouseEvent::CLICK, rt::MouseEvent::MOUSE_OUT})
            cell->dispatchEvent(rt::make<rt::MouseEvent>(type));
    };
    pointer();
    // Five pointer events give five reports: the entry and two moves each report a roll over, then
    // come the click and the exit.
    EXPECT_EQ(heard, (std::vector<std::string>{"ITEMRENDERER_ROLL_OVER", "ITEMRENDERER_ROLL_OVER", "ITEMRENDERER_ROLL_OVER",
                                               "ITEMRENDER_SELECTED", "ITEMRENDERER_ROLL_OUT"}))
        << "the entry and every move";
    cell->clear();
    // Emptied after clear, so the second run of the pointer is judged alone and not together with
    // the five earlier reports.
    heard.clear();
    pointer();
    EXPECT_TRUE(heard.empty()) << "nothing after clear";
    // The selected look is the base's.
    cell->setSelected(true);
    EXPECT_TRUE(cell->selected());
}

}  // namespace
