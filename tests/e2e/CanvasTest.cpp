// The look pictures' canvas (tests/support/Canvas.h): where a unit's ink lands in the cell the
// text metric model gives it, for a unit of the first font, an ideograph of the fallback font and
// a unit neither font draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "rt/TextMetrics.h"
#include "support/Canvas.h"

namespace {

constexpr double kX = 10, kBaseline = 40, kSize = 24;

// The inked pixels' bounds and how many lie off the cell's edge pixels.
struct Ink {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1, inside = 0;
    bool any() const { return x1 >= 0; }
};

Ink inkOf(char16_t u) {
    testsupport::Canvas c(60, 60);
    const double advance = rt::textmetrics::advance(u, kSize);
    c.unit(u, kX, kBaseline, advance, kSize, {0, 0, 60, 60}, 0x000000);
    Ink ink;
    const int ex0 = static_cast<int>(kX) + 1, ex1 = static_cast<int>(kX + advance) - 2;
    const int ey0 = static_cast<int>(kBaseline - kSize * 0.8), ey1 = static_cast<int>(kBaseline) - 1;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            if (c.at(x, y) == 0xFFFFFF) continue;
            ink.x0 = std::min(ink.x0, x);
            ink.x1 = std::max(ink.x1, x);
            ink.y0 = std::min(ink.y0, y);
            ink.y1 = std::max(ink.y1, y);
            if (x > ex0 && x < ex1 && y > ey0 && y < ey1) ++ink.inside;
        }
    return ink;
}

void expectGlyphFillsCell(char16_t u) {
    const double advance = rt::textmetrics::advance(u, kSize);
    const Ink ink = inkOf(u);
    ASSERT_TRUE(ink.any());
    EXPECT_GT(ink.inside, 0) << "drawn as a hollow box";
    // Within the cell across, and spread over most of it (not a glyph of another scale).
    EXPECT_GE(ink.x0, static_cast<int>(kX));
    EXPECT_LT(ink.x1, static_cast<int>(kX + advance) + 1);
    EXPECT_GE(ink.x1 - ink.x0 + 1, advance * 0.6);
    // Between the line's ascent and descent.
    EXPECT_GE(ink.y0, static_cast<int>(kBaseline - kSize));
    EXPECT_LE(ink.y1, static_cast<int>(kBaseline + kSize * rt::textmetrics::kDescentPerSize));
}

TEST(CanvasTest, LatinUnitDrawsItsGlyphInsideItsCell) { expectGlyphFillsCell(u'W'); }

TEST(CanvasTest, IdeographDrawsFromTheFallbackFontInsideItsFullWidthCell) {
    if (!std::filesystem::exists("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"))
        GTEST_SKIP() << "fonts-wqy-microhei is not installed (scripts/deps installs it)";
    expectGlyphFillsCell(u'\u56FD');  // 国: strokes across its whole box
}

TEST(CanvasTest, UnitNoFontDrawsIsAHollowBoxOfItsCell) {
    const Ink ink = inkOf(u'\xD800');  // a lone surrogate
    ASSERT_TRUE(ink.any());
    EXPECT_EQ(ink.inside, 0);
    EXPECT_EQ(ink.x0, static_cast<int>(kX) + 1);
    EXPECT_EQ(ink.x1, static_cast<int>(kX + rt::textmetrics::advance(u'\xD800', kSize)) - 2);
}

}  // namespace
