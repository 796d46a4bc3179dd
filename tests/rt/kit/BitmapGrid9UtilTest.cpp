// The nine-slice rule: the target rectangles of each region, read back from the recorded fills.
#include <gtest/gtest.h>

#include "rt/BitmapData.h"
#include "rt/Graphics.h"
#include "rt/kit/BitmapGrid9Util.h"

using namespace rt;
using rt::kit::BitmapGrid9Util;

namespace {

// A target rectangle as a plain aggregate, so the expected regions can be written as brace lists
// in the order x, y, width, height, the order of the DrawRect arguments.
struct R {
    double x, y, w, h;
};

// The rectangles drawn, in order, and a check that each follows its own bitmap fill.
std::vector<R> drawnRects(const Graphics& g) {
    std::vector<R> out;
    const auto& cmds = g.commands();
    for (std::size_t i = 0; i < cmds.size(); ++i) {
        if (cmds[i].op != Graphics::Op::DrawRect) continue;
        EXPECT_GT(i, 0u);
        EXPECT_EQ(cmds[i - 1].op, Graphics::Op::BeginBitmapFill);
        // A zero first argument means the fill does not repeat, so the source region has to be
        // scaled to cover its rectangle.
        EXPECT_EQ(cmds[i - 1].args[0], 0.0) << "stretched, not tiled";
        out.push_back({cmds[i].args[0], cmds[i].args[1], cmds[i].args[2], cmds[i].args[3]});
    }
    return out;
}

void expectRects(const std::vector<R>& got, const std::vector<R>& want) {
    // The sizes must agree before the loop, which indexes both vectors by the same i. A failed
    // assertion leaves only this helper, and the caller goes on to its next case.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_DOUBLE_EQ(got[i].x, want[i].x) << i;
        EXPECT_DOUBLE_EQ(got[i].y, want[i].y) << i;
        EXPECT_DOUBLE_EQ(got[i].w, want[i].w) << i;
        EXPECT_DOUBLE_EQ(got[i].h, want[i].h) << i;
    }
}

TEST(BitmapGrid9UtilTest, NineRegionsForTargetsLargerEqualAndSmallerThanTheCorners) {
    // A 40 x 30 skin with the centre (10, 5, 20, 15): corners 10 x 5 (top left), 10 x 10 (bottom).
    struct Case {
        const char* what;
        Rectangle target;
        // Expected regions row by row, left to right. Larger: the middle takes what the corners
        // leave, 100 - 10 - 10 = 80 wide and 60 - 5 - 10 = 45 high. Smaller: corners share the
        // target in proportion, so widths 10 and 10 become 5 and 5, heights 5 and 10 become 2 and
        // 4, and the empty middle row and column are not drawn.
        std::vector<R> rects;
    } cases[] = {
        {"larger: corners kept, edges and centre stretched", Rectangle(0, 0, 100, 60),
         {{0, 0, 10, 5}, {10, 0, 80, 5}, {90, 0, 10, 5},
          {0, 5, 10, 45}, {10, 5, 80, 45}, {90, 5, 10, 45},
          {0, 50, 10, 10}, {10, 50, 80, 10}, {90, 50, 10, 10}}},
        {"equal to the bitmap: the source regions", Rectangle(5, 7, 40, 30),
         {{5, 7, 10, 5}, {15, 7, 20, 5}, {35, 7, 10, 5},
          {5, 12, 10, 15}, {15, 12, 20, 15}, {35, 12, 10, 15},
          {5, 27, 10, 10}, {15, 27, 20, 10}, {35, 27, 10, 10}}},
        {"smaller than the corners: corners shrink, no middle", Rectangle(0, 0, 10, 6),
         {{0, 0, 5, 2}, {5, 0, 5, 2}, {0, 2, 5, 4}, {5, 2, 5, 4}}},
        {"no size: nothing", Rectangle(0, 0, 0, 0), {}},
    };
    auto skin = make<BitmapData>(40, 30);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new Graphics for each case, since the recorded commands would otherwise add up across
        // cases.
        Graphics g;
        BitmapGrid9Util::renderGrid9Shape(g, skin, Rectangle(10, 5, 20, 15), c.target);
        expectRects(drawnRects(g), c.rects);
    }
}

TEST(BitmapGrid9UtilTest, EachFillMapsItsSourceRegionOntoItsTarget) {
    auto skin = make<BitmapData>(40, 30);
    Graphics g;
    BitmapGrid9Util::renderGrid9Shape(g, skin, Rectangle(10, 5, 20, 15), Rectangle(0, 0, 100, 60));
    const auto& fill = g.commands()[3 * 4];  // the centre: row 1, column 1 (fill, rect, end per region)
    ASSERT_EQ(fill.op, Graphics::Op::BeginBitmapFill);
    // Compared by address: the fill refers to the skin itself, not to a cut-out copy of the
    // region.
    EXPECT_EQ(fill.data.get(), skin.get());
    // Source x 10..30 onto 10..90: scale 4, offset 10 - 10 * 4; y 5..20 onto 5..50: scale 3.
    EXPECT_DOUBLE_EQ(fill.args[2], 4);
    EXPECT_DOUBLE_EQ(fill.args[3], 3);
    EXPECT_DOUBLE_EQ(fill.args[4], -30);
    // The same rule for y: offset 5 - 5 * 3 = -10.
    EXPECT_DOUBLE_EQ(fill.args[5], -10);
}

TEST(BitmapGrid9UtilTest, NoBitmapDrawsNothing) {
    Graphics g;
    // The target has a size, so it is the null bitmap alone that leaves the command list empty.
    BitmapGrid9Util::renderGrid9Shape(g, nullptr, Rectangle(1, 1, 1, 1), Rectangle(0, 0, 10, 10));
    EXPECT_TRUE(g.commands().empty());
}

}  // namespace
