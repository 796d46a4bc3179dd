// Numbers drawn from digit glyphs: the sign and digits of a signed value in red (below 1) or
// green around the origin, the round number's digits alone, and the roll-up number on the panel
// layer that clears itself and calls back (and stops silently with its view).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/module/fight/AttackNumberText.h"
#include "game/module/fight/FightBigNumberText.h"
#include "game/module/fight/FightNumberText.h"
#include "rt/MovieClip.h"
#include "rt/Singletons.h"
#include "rt/XML.h"
#include "support/UiFixture.h"

namespace {

using game::common::Constants;
using game::module::fight::AttackNumberText;
using game::module::fight::FightBigNumberText;
using game::module::fight::FightNumberText;

// Draws numbers as rows of digit clips and reads the rows back from the children: a clip's frame
// tells the digit and its x the place. Frames 1 to 9 stand for those digits, 10 for a zero and 11
// for the sign. The fixture registers the clip classes and the config that names them before a
// view is made. The roll-up view is a singleton on a shared layer, so its tests move the clock and
// look at the same instance again.
struct Glyph {
    std::string cls;
    int frame;
    double offset;  // in glyph steps: x = offset * (20 / 2 + 5) - 5
    bool operator==(const Glyph&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Glyph.
// A failed row then prints entries such as red:11@-1.5.
void PrintTo(const Glyph& g, std::ostream* os) { *os << g.cls << ":" << g.frame << "@" << g.offset; }

class FightNumberTextTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The 20 px width gives the glyph step of 20 / 2 + 5 = 15 px. The red and green digits
        // need an 11th frame for the sign; the round number's clip does without.
        defineSymbols(R"([
          {"name": "test.RedDigit", "kind": "MovieClip", "frames": 11, "bounds": [0, 0, 20, 28]},
          {"name": "test.GreenDigit", "kind": "MovieClip", "frames": 11, "bounds": [0, 0, 20, 28]},
          {"name": "fight.img.Numbe", "kind": "MovieClip", "frames": 10, "bounds": [0, 0, 20, 56]}
        ])");
        Constants::UIC_GAME_UI() = rt::XML::parseUtf8(
            R"(<GameUI><redDigit view="test.RedDigit"/><GreenDigit view="test.GreenDigit"/></GameUI>)");
    }
};

TEST_F(FightNumberTextTest, SignedValues) {
    struct Case {
        int value;
        std::vector<Glyph> shown;
    };
    // -150 starts at x = -1.5 * 15 - 5 = -27.5. Rows of two and four glyphs lie evenly around
    // offset 0, while the five of 2048 run from -1.5 to 2.5.
    const std::vector<Case> cases{
        {-150, {{"red", 11, -1.5}, {"red", 1, -0.5}, {"red", 5, 0.5}, {"red", 10, 1.5}}},
        {7, {{"green", 11, -0.5}, {"green", 7, 0.5}}},
        {0, {{"red", 11, -0.5}, {"red", 10, 0.5}}},
        {1, {{"green", 11, -0.5}, {"green", 1, 0.5}}},
        {2048, {{"green", 11, -1.5}, {"green", 2, -0.5}, {"green", 10, 0.5}, {"green", 4, 1.5}, {"green", 8, 2.5}}},
    };
    for (const auto& c : cases) {
        auto view = rt::make<FightNumberText>();
        view->show(c.value);
        std::vector<Glyph> shown;
        for (int i = 0; i < view->numChildren(); ++i) {
            auto g = rt::as<rt::MovieClip>(view->getChildAt(i));
            ASSERT_TRUE(g);
            EXPECT_EQ(g->y(), 0);
            // The colour name is derived from the value and not read from the clip; the glyphClass
            // check below covers the class.
            shown.push_back({c.value < 1 ? "red" : "green", g->currentFrame(), (g->x() + 5) / 15});
        }
        EXPECT_EQ(shown, c.shown) << c.value;
        EXPECT_EQ(FightNumberText::glyphClass(c.value < 1), c.value < 1 ? rt::String(u"test.RedDigit")
                                                                          : rt::String(u"test.GreenDigit"));
    }
}

TEST_F(FightNumberTextTest, RoundNumbers) {
    struct Case {
        int value;
        std::vector<std::pair<int, double>> shown;  // frame, offset
    };
    // A row starts half a step to the left per digit: -1 for two digits, -1.5 for three. -105
    // loses its minus and shows 1, 0 (frame 10) and 5.
    for (const auto& c : std::vector<Case>{{12, {{1, -1}, {2, 0}}},
                                           {10, {{1, -1}, {10, 0}}},
                                           {3, {{3, -0.5}}},
                                           {-105, {{1, -1.5}, {10, -0.5}, {5, 0.5}}}}) {
        auto view = rt::make<FightBigNumberText>();
        view->show(c.value);
        std::vector<std::pair<int, double>> shown;
        for (int i = 0; i < view->numChildren(); ++i) {
            auto g = rt::as<rt::MovieClip>(view->getChildAt(i));
            shown.emplace_back(g->currentFrame(), (g->x() + 5) / 15);
        }
        EXPECT_EQ(shown, c.shown) << c.value;
    }
}

TEST_F(FightNumberTextTest, TheRollUpRisesClearsAndCallsBack) {
    auto roll = AttackNumberText::getInstance();
    EXPECT_EQ(roll->parent(), ui->view3Layer);
    int calls = 0;
    // A value of 0 starts no roll, so its callback does not come either.
    roll->show(0, 100, 100, [&] { ++calls; });
    advance(1000);
    EXPECT_EQ(roll->numChildren(), 0) << "0 draws nothing";
    EXPECT_EQ(roll->x(), 0) << "and does not move the view";
    EXPECT_EQ(calls, 0);

    roll->show(-80, 100, 200, [&] { ++calls; });
    EXPECT_EQ(roll->numChildren(), 3);
    EXPECT_EQ(roll->x(), 100);
    // The number starts 30 px below the given y and rises for 0.5 s, so after 250 ms it is near
    // 230 - 15 = 215.
    EXPECT_EQ(roll->y(), 230);
    advance(250);
    EXPECT_NEAR(roll->y(), 215, 1.5) << "linear";
    advance(250);
    EXPECT_EQ(roll->y(), 200);
    EXPECT_EQ(roll->numChildren(), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(roll->parent(), ui->view3Layer) << "the view stays for the next number";

    roll->show(5, 0, 0, nullptr, 0.2, 10);
    advance(300);
    EXPECT_EQ(roll->numChildren(), 0) << "no callback is fine";
}

TEST_F(FightNumberTextTest, ARollUpStopsSilentlyWithItsView) {
    int calls = 0;
    std::weak_ptr<rt::Object> gone;
    {
        auto roll = AttackNumberText::getInstance();
        // The weak pointer watches the view without holding it. The layer, the singleton registry
        // and the local variable have let go once the block ends, so a roll that still held the
        // view would show here as not expired.
        gone = roll.shared();
        roll->show(-80, 100, 200, [&] { ++calls; });
        ui->view3Layer->removeChild(roll);
        rt::Singletons::drop<AttackNumberText>();
    }
    advance(1000);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(gone.expired());

    auto roll = AttackNumberText::getInstance();
    roll->show(-80, 100, 200, [&] { ++calls; });
    // The local reference keeps the object alive, so the silence comes from the drop itself and
    // not from the view's destruction.
    rt::Singletons::drop<AttackNumberText>();  // dropped while still on its layer and rolling
    advance(1000);
    EXPECT_EQ(calls, 0);
}

}  // namespace
