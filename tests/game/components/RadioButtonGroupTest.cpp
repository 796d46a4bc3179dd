// Radio buttons in a group through real clicks: one selection announced once, nullEnable, the
// silent deselection on joining, the silent clear on removing the selection (indices keep their
// gaps), both ways of joining, and the group's enabled flag.
#include <gtest/gtest.h>

#include <vector>

#include "game/components/RadioButton.h"
#include "game/components/RadioButtonGroup.h"
#include "game/events/core/ItemEvent.h"
#include "game/vo/main/ModelColorVO.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "rt/TextFormat.h"
#include "support/UiFixture.h"

using game::components::RadioButton;
using game::components::RadioButtonGroup;
using game::events::core::ItemEvent;

namespace {

// One SELECTED event as the group sent it. The pointer serves for comparison and does not own the
// button; a cleared selection is recorded as null with index -1. The default equality lets a test
// compare a whole sequence at once, order included.
struct Heard {
    RadioButton* item;
    int index;
    bool operator==(const Heard&) const = default;
};

// Each test starts with one group of three buttons, indexed 0 to 2, and a listener that records
// what the group announces. The tests then check both sides: the state of group and buttons, and
// the recorded list, where an empty list proves that a change was silent.
class RadioButtonGroupTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The braces stand for three symbols, rb.Up, rb.Over and rb.Icon, which the style below
        // names.
        defineSymbols(R"([{"name": "rb.{Up,Over,Icon}", "kind": "Sprite", "bounds": [0, 0, 16, 16]}])");
        setStyle("radio", R"({"iconSkin": "rb.Icon", "upSkin": "rb.Up", "overSkin": "rb.Over"})");
        setStageSize(1000, 600);
        group = rt::make<RadioButtonGroup>();
        group->addEventListener(ItemEvent::SELECTED, [this](rt::Event& e) {
            auto& ie = static_cast<ItemEvent&>(e);
            // When the selection is cleared the event carries no item, so the cast gives null and
            // the entry becomes {nullptr, -1}.
            heard.push_back({ie.item.as<RadioButton>().get(), ie.index});
        });
        for (int i = 0; i < 3; ++i) {
            auto rb = rt::make<RadioButton>(config->getStyle(u"radio"), u"choice");
            rb->setName(rt::String(u"rb") + rt::toString(rt::Value(i)));
            rb->setX(100);
            // The skins are 16 high and stand 30 apart, at 100, 130 and 160, so they do not
            // overlap.
            rb->setY(100 + 30 * i);
            rb->value = rt::Value(i * 10);
            ui->view3Layer->addChild(rb);
            group->addRadioButton(rb);
            buttons.push_back(rb);
        }
    }
    // A tap on the button (its icon lies over its skin once it is selected).
    void click(int i) { input().clickOn(rt::String(u"view3Layer.rb") + rt::toString(rt::Value(i))); }

    rt::Ref<RadioButtonGroup> group;
    std::vector<rt::Ref<RadioButton>> buttons;
    std::vector<Heard> heard;
};

}  // namespace

TEST_F(RadioButtonGroupTest, AClickSelectsOneMemberAndAnnouncesItOnce) {
    EXPECT_TRUE(buttons[0]->buttonMode());
    EXPECT_TRUE(group->selectedValue().isNull());
    click(1);
    click(1);  // the selected one again: nothing without nullEnable
    click(2);
    buttons[0]->setSelected(true);  // by program: the same bookkeeping
    // Five steps, including the repeated click, leave three entries. The deselection of the
    // previous button adds none of its own.
    EXPECT_EQ(heard, (std::vector<Heard>{{buttons[1].get(), 1}, {buttons[2].get(), 2}, {buttons[0].get(), 0}}));
    EXPECT_EQ(group->selection(), buttons[0]);
    EXPECT_FALSE(buttons[1]->selected());
    EXPECT_FALSE(buttons[2]->selected());
    EXPECT_EQ(rt::toNumber(group->selectedValue()), 0);
    EXPECT_EQ(group->numRadioButtons(), 3);
    EXPECT_EQ(group->getRadioButtonByIndex(2), buttons[2]);
    // An index past the last member gives an empty reference rather than an error.
    EXPECT_FALSE(group->getRadioButtonByIndex(3));
}

TEST_F(RadioButtonGroupTest, NullEnableLetsAClickOnTheSelectionClearIt) {
    // The flag belongs to the button, not to the group, so it is set on the one that is clicked
    // twice.
    buttons[1]->nullEnable = true;
    click(1);
    click(1);
    EXPECT_EQ(heard, (std::vector<Heard>{{buttons[1].get(), 1}, {nullptr, -1}}));
    EXPECT_FALSE(buttons[1]->selected());
    EXPECT_FALSE(group->selection());
    EXPECT_TRUE(group->selectedValue().isNull());
}

TEST_F(RadioButtonGroupTest, JoiningDeselectsSilentlyAndRemovingTheSelectionClearsSilently) {
    auto extra = rt::make<RadioButton>(config->getStyle(u"radio"), u"extra");
    // Selected before it joins. Joining must deselect it, or the group could hold a selected
    // button that it does not know as its selection.
    extra->setSelected(true);
    extra->setGroup(group);  // through the button's side
    EXPECT_FALSE(extra->selected());
    // The new member gets the next index after 0, 1 and 2.
    EXPECT_EQ(extra->index, 3);
    EXPECT_EQ(group->numRadioButtons(), 4);
    group->addRadioButton(extra);  // a member already: nothing
    EXPECT_EQ(group->numRadioButtons(), 4);
    EXPECT_TRUE(heard.empty());

    click(1);
    // Drops the entry of the click, so that the next check sees the removal alone.
    heard.clear();
    group->removeRadioButton(buttons[1]);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(group->selection());
    EXPECT_FALSE(buttons[1]->group());
    // The members now have the indices 0, 2 and 3, so after a removal an index no longer tells the
    // position in the group.
    EXPECT_EQ(buttons[2]->index, 2) << "the others keep their indices";
    EXPECT_EQ(extra->index, 3);
    click(1);  // no longer a member: the group hears nothing
    EXPECT_TRUE(heard.empty());

    auto other = rt::make<RadioButtonGroup>();
    // Joining another group leaves the old one: its count falls from 3 to 2, and the button is
    // numbered afresh, from 2 to 0.
    buttons[2]->setGroup(other);  // moves
    EXPECT_EQ(group->numRadioButtons(), 2);
    EXPECT_EQ(other->numRadioButtons(), 1);
    EXPECT_EQ(buttons[2]->index, 0);
}

TEST_F(RadioButtonGroupTest, EnabledReachesEveryMemberAndColoursReachTheLabelFormats) {
    // The group's flag reads false before it is first set, so this says nothing about whether the
    // members are enabled.
    EXPECT_FALSE(group->enabled());
    group->setEnabled(false);
    for (const auto& rb : buttons) EXPECT_FALSE(rb->enabled());
    group->setEnabled(true);
    EXPECT_TRUE(group->enabled());
    EXPECT_TRUE(buttons[0]->enabled());

    auto colours = rt::make<game::vo::main::ModelColorVO>();
    colours->normalColor = 0x111111;
    colours->mouseColor = 0x222222;
    colours->disabledColor = 0x333333;
    buttons[0]->setColor(colours);
    const auto& t = buttons[0]->textField();
    EXPECT_EQ(t->color(), 0x111111u);
    EXPECT_EQ(t->upStyle->color, 0x111111u);
    EXPECT_EQ(t->overStyle->color, 0x222222u);
    // The mouse colour serves for both the over and the down state; the colours object has no
    // separate one set for down here.
    EXPECT_EQ(t->downStyle->color, 0x222222u);
    EXPECT_EQ(t->disabledStyle->color, 0x333333u);
}
