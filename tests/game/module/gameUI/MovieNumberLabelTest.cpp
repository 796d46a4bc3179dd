// The counting number label: a first value at once, a change blinking for ten ticks in the rise
// or fall colour, the second value and its separator, the one-colour form, and the timer gone
// with the label.
#include <gtest/gtest.h>

#include <string>

#include "game/display/GameTextField.h"
#include "game/module/gameUI/MovieNumberLabel.h"
#include "rt/Stage.h"
#include "rt/Timer.h"
#include "support/UiFixture.h"

using game::module::gameUI::MovieNumberLabel;

namespace {

// Steps the label through its blink by moving the fixture's clock: a tick falls every 100, so
// advance(100) is one step and 1000 a whole blink. The tests then compare the markup the label
// shows.
class MovieNumberLabelTest : public UiFixture {
protected:
    // Puts the label on the stage, because leaving it is one of the events that end a blink.
    rt::Ref<MovieNumberLabel> make() {
        auto label = rt::make<MovieNumberLabel>();
        stage()->addChild(label);
        return label;
    }
    static std::string markup(const rt::Ref<MovieNumberLabel>& label) { return label->label()->htmlText().toUtf8(); }
};

TEST_F(MovieNumberLabelTest, AFirstValueShowsAtOnceAndTheSameValueStartsNoTimer) {
    auto label = make();
    label->value1(100);
    EXPECT_EQ(markup(label), "100");
    EXPECT_FALSE(label->timer()->running()) << "the first assignment does not blink";
    label->value1(100);
    EXPECT_EQ(markup(label), "100");
    EXPECT_FALSE(label->timer()->running()) << "the value already shown";
}

TEST_F(MovieNumberLabelTest, ARiseBlinksTheOldValueOnOddTicksAndShowsTheNewOneFromTickTen) {
    auto label = make();
    label->upColor = u"#00FF00";
    label->downColor = u"#FF0000";
    label->value1(100);
    label->value1(120);
    ASSERT_TRUE(label->timer()->running());
    EXPECT_EQ(markup(label), "100") << "nothing changes before the first tick";
    for (int tick = 1; tick <= 10; ++tick) {
        SCOPED_TRACE(tick);
        advance(100);
        // Worked through for 100 to 120: ticks 1, 3, 5, 7 and 9 show 100 in the rise colour, the
        // even ones before ten show it plain, and tick 10 shows 120. The new value stays hidden
        // until then.
        const std::string expected = tick == 10 ? "120" : tick % 2 ? "<font color='#00FF00'>100</font>" : "100";
        EXPECT_EQ(markup(label), expected);
    }
    EXPECT_FALSE(label->timer()->running());
    // The count goes back to 0 with the stop, so the next change starts again at tick 1, as the
    // fall to 90 below does with its coloured first tick.
    EXPECT_EQ(label->timer()->currentCount(), 0);
    advance(500);
    EXPECT_EQ(markup(label), "120") << "no more ticks";

    label->value1(90);
    advance(100);
    EXPECT_EQ(markup(label), "<font color='#FF0000'>120</font>") << "a fall in downColor";
}

TEST_F(MovieNumberLabelTest, TheSecondValueAndItsSeparatorShowOnlyAboveZero) {
    struct Case {
        const char* name;
        bool set;
        int value2;
        std::string expected;
    };
    const Case cases[] = {
        {"never set", false, 0, "Crew 5"},
        {"zero", true, 0, "Crew 5"},
        {"negative", true, -3, "Crew 5"},
        {"eight", true, 8, "Crew 5/8"},
    };
    // A new label for each case, since a first assignment behaves differently from later ones.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto label = make();
        label->tips1 = u"Crew ";
        label->value1(5);
        if (c.set) label->value2(c.value2);
        EXPECT_EQ(markup(label), c.expected);
    }
}

TEST_F(MovieNumberLabelTest, TheSecondValueBlinksOnItsOwnCountAndShowColorPaintsBoth) {
    auto label = make();
    label->upColor = u"#0F0";
    label->value1(5);
    // The first second value shows without blinking, like a first value1; it takes the change to 9
    // to start the blink, during which the 5 stays plain.
    label->value2(8);
    label->value2(9);
    advance(100);
    EXPECT_EQ(markup(label), "5/<font color='#0F0'>8</font>");
    advance(900);
    EXPECT_EQ(markup(label), "5/9");
    EXPECT_FALSE(label->timer()->running());

    // Replaces both values and wraps them, separator included, in one colour tag without waiting
    // for a tick.
    label->showColor(6, 7, u"#123456");
    EXPECT_EQ(markup(label), "<font color='#123456'>6/7</font>");
}

TEST_F(MovieNumberLabelTest, DestroyedOrRemovedMidBlinkNothingTicksOn) {
    {
        auto label = make();
        label->value1(1);
        label->value1(2);
        advance(300);
        // Three ticks in, the label still shows the old 1; removal has to stop the timer and
        // settle on the 2, or the label would keep an outdated number.
        stage()->removeChild(label);
        EXPECT_FALSE(label->timer()->running()) << "off the stage";
        EXPECT_EQ(markup(label), "2") << "the pending value shows";
    }
    {
        auto label = make();
        label->value1(1);
        label->value1(2);
        advance(300);
        // This reference outlives the label, so the timer can still be asked after the label is
        // gone.
        auto timer = label->timer();
        stage()->removeChild(label);
        label.reset();
        advance(2000);
        EXPECT_FALSE(timer->running());
    }
    {
        // Never on the stage: destroyed while its timer runs.
        std::weak_ptr<rt::Timer> timer;
        {
            auto label = rt::make<MovieNumberLabel>();
            label->value1(1);
            label->value1(2);
            timer = label->timer().shared();
            advance(200);
            ASSERT_TRUE(timer.lock()->running());
        }
        advance(2000);
        EXPECT_TRUE(timer.expired());
    }
}

}  // namespace
