// The combo box's layout properties (set by name, as layouts do) and a pick through real clicks.
#include <gtest/gtest.h>

#include "game/components/MyComboBox.h"
#include "rt/Event.h"
#include "rt/InputDriver.h"
#include "rt/Reflection.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/TextFormat.h"
#include "support/UiFixture.h"

using game::components::MyComboBox;

namespace {

// Gives each test a fresh box with two items. The name "combo" matters, because the click test
// finds the button through the path view3Layer.combo.button.
class MyComboBoxTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        setStageSize(1000, 600);
        box = rt::make<MyComboBox>();
        box->setName(u"combo");
        box->addItem(u"100", 100);
        box->addItem(u"500", 500);
        ui->view3Layer->addChild(box);
    }
    rt::Ref<MyComboBox> box;
};

}  // namespace

TEST_F(MyComboBoxTest, PropertiesMapOntoTheComponentsSizeAndStyles) {
    EXPECT_EQ(box->fontSize(), 0) << "before it is set";
    for (const char16_t* name : {u"rowHeight", u"fontSize", u"contentPadding", u"textPadding", u"buttonWidth"})
        rt::setProperty(*box, name, rt::Value(26));
    EXPECT_EQ(box->rowHeight(), 26);
    EXPECT_EQ(box->height(), 26) << "the box's height";
    EXPECT_EQ(box->dropdown->rowHeight(), 26);
    EXPECT_EQ(box->fontSize(), 26);
    EXPECT_EQ(box->textField->textField()->getTextFormat()->size, 26);
    // The rows take their text format from a renderer style of the dropdown, apart from the format
    // of the box's own text field. A font size has to reach both, or the open list would not match
    // the closed box.
    EXPECT_EQ(rt::as<rt::TextFormat>(box->dropdown->getRendererStyle(u"textFormat").asObject())->size, 26);
    for (const char16_t* name : {u"contentPadding", u"textPadding", u"buttonWidth"}) {
        rt::Value v = rt::getProperty(*box, name);
        EXPECT_TRUE(v.isNumber()) << rt::String(name).toUtf8();
        EXPECT_EQ(rt::toNumber(v), 26);
        EXPECT_EQ(rt::toNumber(box->getStyle(name)), 26);
    }
    box->setStyle(u"buttonWidth", u"wide");  // a style that holds no Number reads 0
    EXPECT_EQ(box->buttonWidth(), 0);
}

TEST_F(MyComboBoxTest, OpeningByClickAndPickingARowSelectsAndDispatchesChange) {
    int changes = 0;
    box->addEventListener(rt::Event::CHANGE, [&](rt::Event&) { ++changes; });
    // The open list is found under its own name, not below the combo, so the second path starts at
    // dropdown. Rows count from zero: row1 is the second item, "500". Opening must not dispatch
    // CHANGE, since the count is 1 after both clicks.
    input().clickOn(u"view3Layer.combo.button");
    input().clickOn(u"dropdown.row1");
    EXPECT_EQ(box->selectedIndex(), 1);
    EXPECT_EQ(box->selectedLabel(), u"500");
    EXPECT_EQ(changes, 1);
}
