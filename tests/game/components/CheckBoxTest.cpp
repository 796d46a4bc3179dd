// The check box through real pointer input: the skin fallbacks, toggling by click, CHANGE only
// on a change, the label's event link, disabling, and a box gone while its stage listener is
// registered.
#include <gtest/gtest.h>

#include <string>

#include "game/components/CheckBox.h"
#include "rt/Event.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/Stage.h"
#include "support/UiFixture.h"

using game::components::CheckBox;

namespace {

// A box made by placed() covers 100 to 116 on both axes, so (105, 105) hits it and (500, 500)
// misses. Tests press, release or click there and compare nowState() with the five state objects.
class CheckBoxTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // One entry with braces defines all five names that kAll refers to, each 16 by 16.
        defineSymbols(R"([{"name": "cb.{Up,Over,Down,Disabled,Icon}", "kind": "Sprite", "bounds": [0, 0, 16, 16]}])");
        setStageSize(1000, 600);
    }
    rt::Ref<CheckBox> placed(const std::string& style, const rt::String& label = u"Auto") {
        setStyle("box", style);
        auto box = rt::make<CheckBox>(config->getStyle(u"box"), label);
        // The name is part of the path view3Layer.box.upState, by which a test below finds the box
        // to click it.
        box->setName(u"box");
        box->setX(100);
        box->setY(100);
        ui->view3Layer->addChild(box);
        return box;
    }
};

const char* kAll = R"({"iconSkin": "cb.Icon", "upSkin": "cb.Up", "overSkin": "cb.Over",
                       "downSkin": "cb.Down", "disabledSkin": "cb.Disabled"})";
// Leaving out downSkin and disabledSkin forces both fallbacks.
const char* kThree = R"({"iconSkin": "cb.Icon", "upSkin": "cb.Up", "overSkin": "cb.Over"})";

}  // namespace

TEST_F(CheckBoxTest, PressedAndDisabledSkinsFallBackToTheOverAndUpObjects) {
    struct Case {
        const char* name;
        const char* style;
        bool ownDown, ownDisabled;
    };
    for (const Case& c : {Case{"all five skins", kAll, true, true}, Case{"no down, no disabled", kThree, false, false}}) {
        SCOPED_TRACE(c.name);
        auto box = placed(c.style);
        // A fallback here is the very same object as the over or up skin, not a second instance of
        // its class, so comparing the references tells the two cases apart.
        EXPECT_EQ(box->downState() != box->overState(), c.ownDown);
        EXPECT_EQ(box->disabledState() != box->upState(), c.ownDisabled);
        EXPECT_EQ(box->nowState(), box->upState());
        // A shared skin is added to the box once: five skins give 1 + 1 + 4 = 6 children, three
        // give 4.
        EXPECT_EQ(box->numChildren(), (c.ownDown ? 1 : 0) + (c.ownDisabled ? 1 : 0) + 4);  // up, over, icon, label

        input().press(105, 105);
        EXPECT_EQ(box->nowState(), box->downState());
        // When down and over are one object, hiding the old state after showing the new one would
        // leave the box without a skin. The same holds for up and disabled further down.
        EXPECT_TRUE(box->nowState()->visible());
        if (!c.ownDown) {
            EXPECT_EQ(box->nowState(), box->overState());
        }
        // The release happens outside the box, so it reaches the box through its stage listener.
        input().release(500, 500);  // away: the up skin
        EXPECT_EQ(box->nowState(), box->upState());

        box->setEnabled(false);
        EXPECT_EQ(box->nowState(), box->disabledState());
        EXPECT_TRUE(box->nowState()->visible());
        if (!c.ownDisabled) {
            EXPECT_EQ(box->nowState(), box->upState());
        }
        EXPECT_FALSE(box->mouseEnabled());
        EXPECT_FALSE(box->mouseChildren());
        box->setEnabled(true);
        EXPECT_EQ(box->nowState(), box->upState());
        EXPECT_FALSE(box->mouseChildren()) << "enabling again leaves mouseChildren off, as the game has it";
        ui->view3Layer->removeChild(box);
    }
}

TEST_F(CheckBoxTest, EachClickTogglesAndEachChangeIsAnnouncedOnce) {
    auto box = placed(kAll);
    int changes = 0;
    box->addEventListener(rt::Event::CHANGE, [&](rt::Event& e) {
        ++changes;
        EXPECT_FALSE(e.bubbles());
    });
    // The first click goes through the display path and the second through plain coordinates.
    // Together they switch the box on and off again, which makes two changes.
    input().clickOn(u"view3Layer.box.upState");
    EXPECT_TRUE(box->selected());
    EXPECT_TRUE(box->icon()->visible());
    input().click(105, 105);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(box->selected());
    EXPECT_FALSE(box->icon()->visible());

    box->setSelected(false);  // the same value: nothing
    EXPECT_EQ(changes, 2);
    box->setSelected(true);
    // The first of these calls turns the box on and raises the count from 2 to 3. The repeat finds
    // the value already set and announces nothing.
    box->setSelected(true);
    EXPECT_EQ(changes, 3);
}

TEST_F(CheckBoxTest, TheLabelBecomesAnEventLinkAfterThePointerAndPlainWhenSet) {
    auto box = placed(kAll, u"Auto");
    EXPECT_EQ(box->textField()->htmlText(), u"Auto");
    EXPECT_EQ(box->textField()->x(), 16) << "beside the up skin";
    input().move(105, 105);
    EXPECT_EQ(box->textField()->htmlText(), u"<a href='event:#'>Auto</a>");
    // The pointer is still over the box here, yet the new label is plain. It becomes a link again
    // at the next pointer event, in this case the move away.
    box->setLabel(u"Buy");
    EXPECT_EQ(box->textField()->htmlText(), u"Buy");
    input().move(500, 500);
    EXPECT_EQ(box->textField()->htmlText(), u"<a href='event:#'>Buy</a>");

    // The x given in textLinkProperty wins over the place beside the up skin, which would be 16.
    setStyle("placed", R"({"iconSkin": "cb.Icon", "upSkin": "cb.Up", "overSkin": "cb.Over", "textLinkProperty": {"x": 40}})");
    auto own = rt::make<CheckBox>(config->getStyle(u"placed"), u"Own");
    EXPECT_EQ(own->textField()->x(), 40);
}

TEST_F(CheckBoxTest, ABoxGoneOrRemovedWhilePressedLeavesNoStageListener) {
    // The stage must start without a MOUSE_UP listener, or the later checks could not tell the
    // box's own listener from another one.
    ASSERT_FALSE(stage()->hasEventListener(rt::MouseEvent::MOUSE_UP));
    auto box = placed(kAll);
    input().press(105, 105);
    EXPECT_TRUE(stage()->hasEventListener(rt::MouseEvent::MOUSE_UP));
    ui->view3Layer->removeChild(box);
    EXPECT_FALSE(stage()->hasEventListener(rt::MouseEvent::MOUSE_UP));
    input().release(500, 500);

    auto gone = placed(kAll);
    input().press(105, 105);
    // Dropping the local reference leaves the box on display and pressed. Emptying the layer then
    // has to clear the stage listener just as removing the single child did.
    gone.reset();  // still on the stage: held by its layer
    ui->view3Layer->removeChildren();
    EXPECT_FALSE(stage()->hasEventListener(rt::MouseEvent::MOUSE_UP));
    input().release(500, 500);  // harmless
}
