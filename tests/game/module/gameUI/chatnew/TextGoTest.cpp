// The marquee on the manual clock: one table of scenarios, each a list of steps (add a text,
// the pointer over or out, a look at the x, the background and the queue at a due time).
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/chatnew/textGo/TextGo.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "rt/tween/TweenMax.h"
#include "support/UiFixture.h"

using game::module::gameUI::chatnew::textGo::TextGo;

namespace {

// The layout: a 300 x 20 window at (0, 0) of the marquee, texts start at 400, rest at 10 after
// 1 s, stay 2 s and scroll out at endTime units a second.
std::u16string layout(const std::u16string& endTime) {
    // The end time goes in as plain text between two literals, so a scenario can pass 0 as easily
    // as 100. The background names the symbol that SetUp defines, and that symbol's 300 x 20
    // bounds match the configured window.
    return uR"(<GameUI><chatNew><textGo>
        <textGoConfig><width>300</width><height>20</height><distance>400</distance><leftStop>10</leftStop>
          <rollTime>1</rollTime><stopTime>2</stopTime><endTime>)" + endTime + uR"(</endTime></textGoConfig>
        <textGoShape><property>{"x": 0, "y": 0}</property></textGoShape>
        <displayObject view="gameUI.chat.textGoBG" name="textGoBG" property='{"x": 0, "y": 0}'/>
        <text name="_textGo" property='{"y": 2}'/>
        </textGo></chatNew></GameUI>)";
}

class TextGoTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        defineSymbols(R"([{"name": "gameUI.chat.textGoBG", "kind": "Sprite", "bounds": [0, 0, 300, 20]}])");
    }
    // Stores a fresh layout before the marquee is built, so one scenario's endTime does not leak
    // into the next. At (100, 100) the 300 x 20 strip covers x 100 to 400 and y 100 to 120, and
    // the pointer steps rely on that area.
    rt::Ref<TextGo> make(const std::u16string& endTime = u"100") {
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(rt::String(layout(endTime)));
        auto go = rt::make<TextGo>();
        go->setX(100);
        go->setY(100);
        go->show();
        stage()->addChild(go);
        return go;
    }
};

// One step of a scenario, at its time (ms from the start).
struct Add {
    // Only the pointer is kept, so the characters must outlive the scenario table, as string
    // literals do.
    const char16_t* text;
};
struct Over {};
struct Out {};
// x: the text's x (exactly, or only below / above a bound); bg: the strip shown; queue: the
// texts queued (the first shown).
struct Look {
    enum Cmp { Eq, Below, Above, Any } cmp;
    // Not read when cmp is Any; the table puts 0 there.
    double x;
    bool bg;
    std::vector<std::string> queue;
};
struct Step {
    // Times within a scenario must not fall, because the clock is never turned back and an earlier
    // step would simply run late. Steps with equal times run in list order with no time between
    // them.
    int at;
    std::variant<Add, Over, Out, Look> what;
};

struct Scenario {
    const char* name;
    std::vector<Step> steps;
    // Comes last so that a row can leave it out and keep the default speed.
    std::u16string endTime = u"100";
};

// On the default timings a text leaves 400 at 0 ms, reaches 10 at 1000, rests until 3000 and is
// gone at about 4000, when the next one starts. The looks keep clear of these turning points: 1100
// and 2900 bracket the rest, 3500 is in mid scroll-out, and at 4200 the second text is 200 ms into
// its own slide, hence both below 400 and above 10.
TEST_F(TextGoTest, Scenarios) {
    // The pointer rows shift that timeline. Over at 500 and out at 1500 gives the slide a full
    // second more, to 2500, so 2400 is still above 10 and 2600 is at rest. Over at 1500 and out at
    // 1600 starts the scroll-out at 1600; the second text enters at 2600, the first text's pause
    // still falls due at 3000 and restarts that slide, which then ends at 4000 instead of 3600.
    const std::vector<Scenario> scenarios{
        {"two texts at once: slide in, rest, scroll out, then the second from the start",
         {{0, Add{u"one"}}, {0, Add{u"two"}},
          {0, Look{Look::Eq, 400, true, {"one", "two"}}},
          {500, Look{Look::Below, 400, true, {"one", "two"}}},
          {1100, Look{Look::Eq, 10, true, {"one", "two"}}},
          {2900, Look{Look::Eq, 10, true, {"one", "two"}}},
          {3500, Look{Look::Below, 10, true, {"one", "two"}}},
          {4200, Look{Look::Below, 400, true, {"two"}}},
          {4200, Look{Look::Above, 10, true, {"two"}}},
          {5300, Look{Look::Eq, 10, true, {"two"}}}}},
        {"a text added while one shows waits",
         {{0, Add{u"one"}}, {600, Add{u"two"}},
          {1100, Look{Look::Eq, 10, true, {"one", "two"}}},
          {4200, Look{Look::Any, 0, true, {"two"}}}}},
        {"an empty text is ignored and starts nothing",
         {{0, Add{u""}}, {100, Look{Look::Eq, 400, false, {}}}, {1500, Look{Look::Eq, 400, false, {}}}}},
        {"pointer over during the slide-in freezes it; out slides on over a full rollTime",
         {{0, Add{u"one"}}, {500, Over{}},
          {500, Look{Look::Below, 400, true, {"one"}}},
          {1500, Look{Look::Above, 100, true, {"one"}}},  // still near the middle
          {1500, Out{}},
          {2400, Look{Look::Above, 10, true, {"one"}}},   // a full second from where it stood
          {2600, Look{Look::Eq, 10, true, {"one"}}}}},
        {"pointer over while resting: the pause ends, the text stays; out starts the scroll-out",
         {{0, Add{u"one"}}, {1500, Over{}},
          {3500, Look{Look::Eq, 10, true, {"one"}}},
          {4000, Out{}},
          {4500, Look{Look::Below, 10, true, {"one"}}},
          {5300, Look{Look::Eq, 400, false, {}}}}},
        {"over and out while resting: the scroll-out starts on out, the pause restarts the next slide-in",
         {{0, Add{u"one"}}, {0, Add{u"two"}}, {1500, Over{}}, {1600, Out{}},
          {2000, Look{Look::Below, 10, true, {"one", "two"}}},
          {2800, Look{Look::Below, 400, true, {"two"}}},
          {3700, Look{Look::Above, 10, true, {"two"}}},  // restarted at about 3 s: not there yet
          {4200, Look{Look::Eq, 10, true, {"two"}}}}},
        {"over and out while resting with nothing after it: the late pause does nothing",
         {{0, Add{u"one"}}, {1500, Over{}}, {1600, Out{}},
          {2800, Look{Look::Eq, 400, false, {}}},
          {3500, Look{Look::Eq, 400, false, {}}}}},
        {"a short text at endTime 100 scrolls out in one second",
         {{0, Add{u"one"}},
          {3900, Look{Look::Below, 10, true, {"one"}}},
          {4200, Look{Look::Eq, 400, false, {}}}}},
        {"endTime 0 scrolls out in one second",
         {{0, Add{u"one"}},
          {3900, Look{Look::Below, 10, true, {"one"}}},
          {4200, Look{Look::Eq, 400, false, {}}}},
         u"0"},
        {"a markup text longer than the strip is shown whole, never cut",
         {{0, Add{u"<font color='#ff0000'>a notice in red that is far wider than the three hundred pixel strip</font>"}},
          {0, Look{Look::Eq, 400, true,
                   {"<font color='#ff0000'>a notice in red that is far wider than the three hundred pixel strip</font>"}}},
          {1100, Look{Look::Eq, 10, true,
                      {"<font color='#ff0000'>a notice in red that is far wider than the three hundred pixel strip</font>"}}}}},
        {"a flood keeps the text showing and the newest nine after it",
         {{0, Add{u"t0"}}, {0, Add{u"t1"}}, {0, Add{u"t2"}}, {0, Add{u"t3"}}, {0, Add{u"t4"}}, {0, Add{u"t5"}},
          {0, Add{u"t6"}}, {0, Add{u"t7"}}, {0, Add{u"t8"}}, {0, Add{u"t9"}}, {0, Add{u"t10"}}, {0, Add{u"t11"}},
          {0, Look{Look::Eq, 400, true, {"t0", "t3", "t4", "t5", "t6", "t7", "t8", "t9", "t10", "t11"}}},
          {4200, Look{Look::Any, 0, true, {"t3", "t4", "t5", "t6", "t7", "t8", "t9", "t10", "t11"}}}}},
        {"after the last text the strip hides and the next text starts at once",
         {{0, Add{u"one"}},
          {4200, Look{Look::Eq, 400, false, {}}},
          {4500, Add{u"two"}},
          {4500, Look{Look::Eq, 400, true, {"two"}}},
          {5000, Look{Look::Below, 400, true, {"two"}}},
          {5600, Look{Look::Eq, 10, true, {"two"}}}}},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        auto go = make(s.endTime);
        // Parks the pointer well outside the strip, so that a later Over is a real crossing of its
        // edge.
        input().move(900, 500);
        int now = 0;
        for (const Step& step : s.steps) {
            // The step times are absolute but the clock takes differences: steps at 500, 500 and
            // 1500 advance it by 500, nothing and 1000.
            if (step.at > now) advance(step.at - now);
            now = std::max(now, step.at);
            SCOPED_TRACE(step.at);
            if (const auto* add = std::get_if<Add>(&step.what)) {
                go->addTextGo(add->text);
            } else if (std::holds_alternative<Over>(step.what)) {
                // This is (50, 10) inside the strip, half way down its height.
                input().move(150, 110);
            } else if (std::holds_alternative<Out>(step.what)) {
                input().move(900, 500);
            } else {
                // The three other step types are ruled out above, so the variant must hold a Look
                // here.
                const Look& look = std::get<Look>(step.what);
                const double x = go->textField()->x();
                switch (look.cmp) {
                    case Look::Eq: EXPECT_NEAR(x, look.x, 0.01); break;
                    case Look::Below: EXPECT_LT(x, look.x); break;
                    case Look::Above: EXPECT_GT(x, look.x); break;
                    case Look::Any: break;
                }
                // A missing background ends the whole test, because the next line reads through
                // it.
                ASSERT_TRUE(go->textGoBG);
                EXPECT_EQ(go->textGoBG->visible(), look.bg);
                std::vector<std::string> queue;
                for (const auto& t : go->queue()) queue.push_back(t.toUtf8());
                EXPECT_EQ(queue, look.queue);
                // The front of an empty list may not be read, and with nothing queued there is no
                // text to compare.
                if (!look.queue.empty()) {
                    // The blanks are added only to the field; the queue compared above holds the
                    // text as it was given.
                    EXPECT_EQ(go->textField()->htmlText().toUtf8(), look.queue.front() + "      ") << "six blanks";
                    EXPECT_EQ(go->textField()->showText(), go->textField()->htmlText()) << "shown whole";
                }
            }
        }
        // Each scenario has its own marquee. One left behind would stay on the stage in the same
        // place and meet the next scenario's pointer.
        stage()->removeChild(go);
    }
}

TEST_F(TextGoTest, ALongTextScrollsOutAtItsSpeed) {
    auto go = make(u"100");
    go->addTextGo(u"a text long enough to take a few seconds at one hundred a second");
    advance(1100);
    // The cast drops the fraction, so a width of 437 gives 4 seconds.
    const int seconds = static_cast<int>(go->textField()->textWidth() / 100);
    // At three or more the result cannot be confused with the one second a short text takes.
    ASSERT_GE(seconds, 3);
    advance(2000);  // the pause ends, the scroll-out starts
    // The clock stands at 3100 and the scroll-out began at 3000, so this stops 200 ms before its
    // end. For 4 seconds that is 6800 against an end at 7000; the next advance goes to 7400.
    advance(seconds * 1000 - 300);
    EXPECT_EQ(go->queue().size(), 1u) << "int(text width / endTime) seconds";
    advance(600);
    EXPECT_TRUE(go->queue().empty());
}

TEST_F(TextGoTest, OffTheStageOrDestroyedNothingMovesOrFires) {
    {
        // Removed mid-scroll: nothing moves; back on the stage the phase starts afresh.
        auto go = make();
        go->addTextGo(u"one");
        // Half a second into the scroll-out, which runs from 3000 to 4000.
        advance(3500);
        stage()->removeChild(go);
        EXPECT_FALSE(go->movement());
        const double x = go->textField()->x();
        // Far longer than the half second the scroll-out had left, so a scroll still running would
        // show in the exact comparison below.
        advance(3000);
        EXPECT_EQ(go->textField()->x(), x);
        EXPECT_EQ(go->queue().size(), 1u);
        stage()->addChild(go);
        // A restarted scroll-out takes its full second again, and 1200 covers that with a margin.
        advance(1200);
        EXPECT_TRUE(go->queue().empty()) << "the scroll-out ran again";
        stage()->removeChild(go);
    }
    {
        // Destroyed mid-scroll, never on the stage, and while its pause is pending.
        std::weak_ptr<rt::Object> text;
        {
            game::common::Constants::UIC_GAME_UI() = rt::XML::parse(rt::String(layout(u"100")));
            // Built without make, so it is neither shown nor added to the stage, and this
            // reference is its only owner in the test.
            auto go = rt::make<TextGo>();
            go->addTextGo(u"one");
            advance(1500);  // resting: the pause is pending
            text = go->textField().shared();
            EXPECT_EQ(go->textField()->x(), 10);
        }
        // Runs past 3000, when the pause of the destroyed marquee would have fallen due.
        advance(5000);
        EXPECT_TRUE(text.expired());
        EXPECT_TRUE(rt::tween::TweenMax::getTweensOf(nullptr).empty());
    }
    {
        // Destroyed while the line scrolls in, never on the stage: its scroll ends with it and
        // holds the text no longer.
        std::weak_ptr<rt::Object> text;
        {
            game::common::Constants::UIC_GAME_UI() = rt::XML::parse(rt::String(layout(u"100")));
            auto go = rt::make<TextGo>();
            go->addTextGo(u"one");
            advance(500);
            // The movement must exist before the next line asks whether it is active.
            ASSERT_TRUE(go->movement());
            ASSERT_TRUE(go->movement()->active());
            text = go->textField().shared();
        }
        // Checked without advancing the clock, so the text is released by the marquee's
        // destruction and not by the scroll reaching its end.
        EXPECT_TRUE(text.expired());
    }
}

}  // namespace
