// The skinned button: skins and their cross-fade through real pointer moves, the skin fallback,
// the width rules, the label's place, the click routing (enabled, disabled, with a tip), the
// release target rule and a button gone while its stage listener is registered.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/components/Button.h"
#include "game/utils/ToolTipUtil.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/Reflection.h"
#include "rt/Stage.h"
#include "support/FeedbackLog.h"
#include "support/UiFixture.h"

using game::components::Button;

namespace {

// Tests build a style with style(), turn it into a button with make(), put it on the stage with
// placed() and then drive it through input(). Skin states are read straight after a pointer move
// or after advance(), which lets a fade run out.
class ButtonTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // All three skins share one size, 80 by 30, and the width and label tests calculate with
        // those numbers. There is no symbol for a disabled skin, so each button here has to find
        // its disabled state by the fallback.
        defineSymbols(R"([{"name": "btn.Up", "kind": "Sprite", "bounds": [0, 0, 80, 30]},
                          {"name": "btn.Over", "kind": "Sprite", "bounds": [0, 0, 80, 30]},
                          {"name": "btn.Down", "kind": "Sprite", "bounds": [0, 0, 80, 30]}])");
        setStageSize(1000, 600);
        testsupport::watchFeedback([this](const std::string& line) { calls.push_back(line); });
    }
    // Each call overwrites the one style named "btn", so a later getStyle(u"btn") in the same test
    // reads whatever the last make() stored.
    rt::Ref<Button> make(const std::string& style, const rt::String& label = u"OK") {
        setStyle("btn", style);
        return rt::make<Button>(config->getStyle(u"btn"), label);
    }
    // At (100, 100) an 80 by 30 skin covers x 100 to 180 and y 100 to 130. That puts (110, 110)
    // inside the button and (500, 500) well outside it.
    rt::Ref<Button> placed(rt::Ref<Button> b) {
        b->setX(100);
        b->setY(100);
        ui->view3Layer->addChild(b);
        return b;
    }
    std::vector<std::string> calls;
};

// The braces are left out so that style() can append further properties before it closes the
// object.
const char* kSkins = R"("upSkin": "btn.Up", "overSkin": "btn.Over", "downSkin": "btn.Down")";

// The comma is added only when there is something to append, since a trailing comma would make the
// JSON invalid. For example, "effDuration": 0 ends up after the downSkin entry, inside the same
// braces.
std::string style(const std::string& more = "") {
    return std::string("{") + kSkins + (more.empty() ? "" : ", " + more) + "}";
}

}  // namespace

TEST_F(ButtonTest, SkinsSwitchAtOnceOrEndOnTheRightSkinAfterACrossFade) {
    struct Case {
        const char* name;
        const char* more;
        bool fades;
    };
    const Case cases[] = {{"no effDuration", "", false}, {"effDuration 0", R"("effDuration": 0)", false},
                          {"effDuration 0.2", R"("effDuration": 0.2)", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = placed(make(style(c.more)));
        EXPECT_EQ(b->effDuration > 0, c.fades);
        input().move(110, 110);
        // Without a fade the alphas must be final as soon as the move returns. With one they may
        // still be on their way, so that case is judged only after advance() below.
        if (!c.fades) {
            EXPECT_EQ(b->overState()->alpha(), 1);
            EXPECT_EQ(b->upState()->alpha(), 0);
        }
        // Going out and straight back in starts opposite fades with no time between them. The
        // state entered last has to win once 500 has passed, which outlasts the 0.2 fade.
        input().move(500, 500);
        input().move(110, 110);
        advance(500);
        EXPECT_EQ(b->nowState(), b->overState());
        EXPECT_EQ(b->overState()->alpha(), 1);
        for (auto* s : {&b->upState(), &b->downState(), &b->disabledState()}) EXPECT_EQ((*s)->alpha(), 0);
        // The pointer has to leave before the next case, because the next button is placed on the
        // same spot and must see the pointer come in from outside.
        input().move(500, 500);
        advance(500);
        ui->view3Layer->removeChild(b);
    }
}

TEST_F(ButtonTest, EmptyDownAndDisabledSkinsAreSeparateInstancesOfTheUpClass) {
    auto b = make(R"({"upSkin": "btn.Up"})");
    // Each state needs its own object: a cross-fade gives two states different alphas at the same
    // time, which one shared object could not hold.
    EXPECT_NE(b->downState(), b->upState());
    EXPECT_NE(b->disabledState(), b->downState());
    for (auto* s : {&b->downState(), &b->disabledState()})
        EXPECT_EQ(rt::getQualifiedClassName(rt::Value(rt::Ref<rt::Object>(*s))),
                  rt::getQualifiedClassName(rt::Value(rt::Ref<rt::Object>(b->upState()))));
    // The "btn" style still holds just the upSkin from make() above, so the down class can come
    // only from the fifth constructor argument.
    auto given = rt::make<Button>(config->getStyle(u"btn"), u"", u"", u"", u"btn::Down");
    EXPECT_EQ(rt::getQualifiedClassName(rt::Value(rt::Ref<rt::Object>(given->downState()))), u"btn::Down");
    EXPECT_EQ(b->upState()->width(), 80);
}

TEST_F(ButtonTest, WidthFollowsTheLabelOnlyWhileAutoWidthIsOn) {
    auto b = make(style(R"("paddingLeft": 5, "paddingRight": 7)"), u"Go");
    const double labelW = b->textField()->boxWidth();
    EXPECT_EQ(b->upState()->width(), 80);  // no autoWidth: the skins' width
    // The value is the same as before, yet the call itself resizes: the expected width is the
    // label's box plus 5 + 7 padding, cut to a whole number. A box of 20.5 would give 32.
    b->setAutoWidth(false);                // still sizes once
    EXPECT_EQ(b->upState()->width(), static_cast<int>(labelW + 12));
    // labelW was copied before this call, so the second check compares against the old label's
    // width and fails if the longer text resizes the button.
    b->setLabel(u"A much longer label");
    EXPECT_EQ(b->upState()->width(), static_cast<int>(labelW + 12));  // kept

    auto a = make(style(R"("autoWidth": true, "paddingLeft": 5, "paddingRight": 7)"), u"Go");
    EXPECT_EQ(a->upState()->width(), static_cast<int>(a->textField()->boxWidth() + 12));
    // In contrast to the case above, the text field is measured again after the change, so the
    // skin must have followed the new label.
    a->setLabel(u"A much longer label");
    EXPECT_EQ(a->upState()->width(), static_cast<int>(a->textField()->boxWidth() + 12));

    // The short label needs far less than 200, so the minimum decides the width.
    auto floor = make(style(R"("autoWidth": true, "minWidth": 200)"), u"Go");
    EXPECT_EQ(floor->upState()->width(), 200);
}

TEST_F(ButtonTest, TheLabelIsCentredOnItsTextHeightUnlessTextLinkYIsGiven) {
    auto centred = make(style(R"("paddingTop": 4, "paddingBottom": 2)"));
    const auto& t = centred->textField();
    // The paddings leave 30 - 4 - 2 = 24 of the skin's height. A text height of 16 would leave 8
    // over, half of it above the text, giving y = 4 + 4 = 8.
    EXPECT_DOUBLE_EQ(t->y(), 4 + (30 - 4 - 2 - t->textHeight()) / 2);
    EXPECT_DOUBLE_EQ(t->x(), (80 - t->boxWidth()) / 2);
    auto fixed = make(style(R"("textLinkY": 7)"));
    EXPECT_DOUBLE_EQ(fixed->textField()->y(), 7);
}

TEST_F(ButtonTest, ClicksGoToTheLastListenerWhileEnabledAndShowTheTipWhileDisabled) {
    auto b = placed(make(style()));
    std::vector<int> heard;
    b->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { heard.push_back(1); });
    // Adding a second CLICK listener replaces the first, so one click is heard as {2} and not as
    // {1, 2}.
    b->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { heard.push_back(2); });
    input().click(110, 110);
    EXPECT_EQ(heard, std::vector<int>{2});

    b->setEnabled(false);
    input().click(110, 110);
    EXPECT_EQ(heard, std::vector<int>{2});
    EXPECT_TRUE(calls.empty());  // no tip: nothing shown
    game::utils::ToolTipUtil::getInstance(b)->setToolTip(u"Locked");
    input().click(110, 110);
    input().click(110, 110);
    advance(600);  // the second tip starts one pace after the first
    EXPECT_EQ(calls, (std::vector<std::string>(2, "feedback:3@@Locked|")));

    b->setEnabled(true);
    // The removal goes by event type and not by the id passed in: even an unknown token takes the
    // click listener away, so the enabled button's next click adds nothing to heard.
    b->removeEventListener(rt::MouseEvent::CLICK, rt::ListenerId::token());  // one never added
    input().click(110, 110);
    EXPECT_EQ(heard, std::vector<int>{2});
}

TEST_F(ButtonTest, AReleaseOverAButtonWithMouseChildrenCountsAsOutside) {
    struct Case {
        const char* name;
        const char* more;
        bool over;
    };
    // Both cases press and release at the same point, so labelWidth alone decides whether the
    // release ends in the over state or in the up state.
    const Case cases[] = {{"no labelWidth", "", true}, {"labelWidth", R"("labelWidth": 60)", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = placed(make(style(c.more)));
        // (140, 115) is the middle of the button, 40 and 15 in from its corner, which is where the
        // centred label lies.
        input().press(140, 115);
        EXPECT_EQ(b->nowState(), b->downState());
        input().release(140, 115);
        EXPECT_EQ(b->nowState(), c.over ? b->overState() : b->upState());
        input().move(500, 500);
        ui->view3Layer->removeChild(b);
    }
}

TEST_F(ButtonTest, AButtonDisabledWhilePressedOrDestroyedLeavesNoStageListener) {
    auto b = placed(make(style()));
    input().press(110, 110);
    b->setEnabled(false);
    input().release(110, 110);  // disabled: the release listener stays
    EXPECT_TRUE(stage()->hasEventListener(rt::MouseEvent::MOUSE_UP));
    // Taking the button off the stage is what removes the listener here, since the release above
    // did not.
    ui->view3Layer->removeChild(b);
    EXPECT_FALSE(stage()->hasEventListener(rt::MouseEvent::MOUSE_UP));

    // No time passes between the press and the removal, so the 0.5 fade is still unfinished when
    // the button leaves the stage.
    b = placed(make(style(R"("effDuration": 0.5)")));
    input().press(110, 110);
    ASSERT_TRUE(stage()->hasEventListener(rt::MouseEvent::MOUSE_UP));
    ui->view3Layer->removeChild(b);
    // The weak pointer shows whether anything still owns the button once the test drops its own
    // reference. A leftover stage listener, fade or pointer target holding a reference would keep
    // it from expiring.
    std::weak_ptr<Button> gone = b.shared();
    b = nullptr;
    input().move(300, 300);  // the pointer lets go of it
    input().move(310, 300);
    advance(1000);  // its fade is gone with it
    EXPECT_TRUE(gone.expired());
    input().release(110, 110);
}
