// The kit's combo box through real clicks: the first item shown, opening under the box on the
// stage, a pick by click (selection, text, CHANGE), sizes that lay the parts out, the styles and
// the list's renderer styles, and a box gone or removed while open.
#include <gtest/gtest.h>

#include "rt/DynObject.h"
#include "rt/Event.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/TextFormat.h"
#include "rt/kit/ComboBox.h"
#include "support/ManualClockFixture.h"

using namespace rt;
using rt::kit::ComboBox;

namespace {

// Puts a box with three items at (100, 50) inside a named root sprite on an 800 x 600 stage. The
// names form the dotted paths the input driver clicks, such as root.box.button, and changes counts
// the CHANGE events the box sends.
class ComboBoxTest : public ManualClockFixture {
protected:
    void SetUp() override {
        ManualClockFixture::SetUp();
        stage = Stage::getInstance();
        stage->setStageSize(800, 600);
        auto root = make<Sprite>();
        root->setName(u"root");
        stage->addChild(root);
        box = make<ComboBox>();
        box->setName(u"box");
        box->setX(100);
        box->setY(50);
        box->addItem(u"Lisbon", 1);
        box->addItem(u"Seville", 2);
        box->addItem(u"Genoa", 3);
        root->addChild(box);
        // Added after the items, so the count starts at zero whatever filling the box does.
        box->addEventListener(Event::CHANGE, [this](Event&) { ++changes; });
    }
    Ref<Stage> stage;
    Ref<ComboBox> box;
    int changes = 0;
};

}  // namespace

TEST_F(ComboBoxTest, AClickOpensTheListUnderTheBoxAndAPickSelectsAndAnnounces) {
    EXPECT_EQ(box->selectedIndex(), 0);
    EXPECT_EQ(box->textField->text(), u"Lisbon");
    EXPECT_FALSE(box->isOpen());
    stage->input().clickOn(u"root.box.button");
    ASSERT_TRUE(box->isOpen());
    EXPECT_EQ(box->dropdown->parent(), Ref<DisplayObjectContainer>(stage));
    // The list is a child of the stage, so this is a stage coordinate: the box's y of 50 plus 22.
    EXPECT_EQ(box->dropdown->y(), 50 + 22);
    EXPECT_EQ(box->dropdown->rows(), 3);
    // Rows are 20 high by default, so row 2 starts at 2 * 20.
    EXPECT_EQ(box->dropdown->getChildAt(2)->y(), 40);

    stage->input().clickOn(u"dropdown.row2");
    EXPECT_FALSE(box->isOpen());
    EXPECT_EQ(box->selectedIndex(), 2);
    EXPECT_EQ(box->selectedLabel(), u"Genoa");
    EXPECT_EQ(box->textField->text(), u"Genoa");
    // The second argument of addItem is kept as the item's data field; Genoa was added with 3.
    EXPECT_EQ(toNumber(box->selectedItem().as<DynObject>()->get(u"data")), 3);
    EXPECT_EQ(changes, 1);

    stage->input().clickOn(u"root.box.textField");  // the text opens it too
    stage->input().clickOn(u"dropdown.row2");         // the same item: no change
    EXPECT_EQ(changes, 1);
    stage->input().clickOn(u"root.box.textField");
    stage->input().clickOn(u"root.box.textField");    // a second click closes
    EXPECT_FALSE(box->isOpen());
}

TEST_F(ComboBoxTest, EmptiedAndRefilledTheBoxShowsNothingThenTheFirstItem) {
    // Selecting from code is silent, unlike a pick: the count checked at the end is still 0.
    box->setSelectedIndex(2);
    box->removeAll();
    EXPECT_EQ(box->length(), 0);
    EXPECT_EQ(box->selectedIndex(), -1);
    EXPECT_EQ(box->textField->text(), u"");
    box->setSelectedIndex(-1);
    EXPECT_EQ(box->textField->text(), u"");
    box->addItem(u"Tunis", 4);
    // The first item added to an empty box becomes the selection, moving the index from -1 to 0.
    EXPECT_EQ(box->selectedIndex(), 0);
    EXPECT_EQ(box->textField->text(), u"Tunis");
    EXPECT_EQ(changes, 0) << "no announcement without a pick";
}

TEST_F(ComboBoxTest, SizesLayThePartsOutAndStylesReachTheTextAndTheRows) {
    EXPECT_EQ(toNumber(box->getStyle(u"buttonWidth")), 24);
    box->setWidth(200);
    box->setHeight(30);
    EXPECT_EQ(box->width(), 200);
    EXPECT_EQ(box->height(), 30);
    // The button sits at the right edge: 200 - 24 = 176.
    EXPECT_EQ(box->button->x(), 176);
    box->setStyle(u"buttonWidth", 40);
    // A style change lays the parts out again at once, with the width set earlier: 200 - 40 = 160.
    EXPECT_EQ(box->button->x(), 160);
    box->setStyle(u"textPadding", 6);
    EXPECT_EQ(box->textField->textField()->x(), 6);
    EXPECT_TRUE(box->getStyle(u"nothing").isUndefined());

    // The null font leaves that property unset, so the format asks only for size 18.
    auto big = make<TextFormat>(null, 18);
    box->textField->setStyle(u"textFormat", Ref<Object>(big));
    EXPECT_EQ(box->textField->textField()->getTextFormat()->size, 18);
    // The rows take their text format from the list's renderer style, separately from the style
    // given to the box's own text field.
    box->dropdown->setRendererStyle(u"textFormat", Ref<Object>(big));
    box->dropdown->setRowHeight(30);
    box->setStyle(u"contentPadding", 4);
    box->open();
    // Each row is a sprite holding a text field named label. Row 1 is read rather than row 0 so
    // that its y also shows the row height of 30.
    auto label = as<TextField>(as<Sprite>(box->dropdown->getChildAt(1))->getChildByName(u"label"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getTextFormat()->size, 18);
    EXPECT_EQ(label->x(), 4);
    EXPECT_EQ(box->dropdown->getChildAt(1)->y(), 30);
}

TEST_F(ComboBoxTest, TheListClosesWhenTheBoxLeavesAndGoesWithTheBox) {
    box->open();
    // Removing the box must also take the list off the stage, because the list is the stage's
    // child and would not leave along with the box.
    box->parent()->removeChild(box);
    EXPECT_FALSE(box->isOpen());
    EXPECT_FALSE(box->dropdown->parent());

    // Child 0 of the stage is the root sprite, which the fixture does not keep as a member.
    stage->getChildAt(0)->asContainer()->addChild(box);
    box->open();
    // This reference keeps the list alive past the box, so its parent can still be checked after
    // the reset. The stage is then left with one child, the root.
    auto list = box->dropdown;
    box->parent()->removeChild(box);
    box.reset();
    EXPECT_FALSE(list->parent());
    EXPECT_EQ(stage->numChildren(), 1);

    auto empty = make<ComboBox>();
    EXPECT_EQ(empty->selectedIndex(), -1);
    EXPECT_TRUE(empty->selectedItem().isNull());
    empty->setSelectedIndex(4);  // not an item: ignored
    EXPECT_EQ(empty->selectedIndex(), -1);
}

TEST_F(ComboBoxTest, AnEditableBoxTakesTypedTextAndStillOpensByItsButton) {
    // Not editable: a click on the text opens the list, and typing changes nothing.
    stage->input().clickOn(u"root.box.textField.text");
    EXPECT_TRUE(box->isOpen());
    box->close();

    box->setEditable(true);
    stage->input().clickOn(u"root.box.textField.text");
    EXPECT_FALSE(box->isOpen()) << "a click into the text is typing";
    // Clears the selected item's label first, so that the typed letters are the whole text.
    box->textField->setText(u"");
    stage->input().type(u"Ann");
    EXPECT_EQ(box->textField->text(), u"Ann");
    EXPECT_EQ(box->selectedIndex(), 0) << "typing chooses nothing";
    stage->input().clickOn(u"root.box.button");
    ASSERT_TRUE(box->isOpen());
    // A pick replaces whatever was typed with the item's label.
    stage->input().clickOn(u"dropdown.row1");
    EXPECT_EQ(box->textField->text(), u"Seville");
    box->setEditable(false);
    // Turning editing off puts the inner field back to the dynamic type, which takes no typing.
    EXPECT_EQ(box->textField->textField()->type(), u"dynamic");
}
