// Segments: points along them and where two of them cross.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "rt/kit/Line.h"

using rt::Point;
using rt::kit::Line;

namespace {

// Checks a segment's points, its length and its crossing with another segment, each against values
// worked out by hand. The crossing tests take one fixed reference segment through a table of
// others and ask in both directions, with an empty optional meaning no crossing.
TEST(LineTest, GetPointWalksFromStartToEnd) {
    const Line line(Point(100, 300), Point(300, 200));
    struct Case {
        double t, x, y;
    };
    // The parameter is not clamped to the segment: at 2 the point lies as far again beyond the
    // end, x = 100 + 2 * 200 = 500 and y = 300 - 2 * 100 = 100.
    for (const Case& c : std::vector<Case>{{0, 100, 300}, {1, 300, 200}, {0.5, 200, 250}, {0.25, 150, 275}, {2, 500, 100}}) {
        SCOPED_TRACE(c.t);
        const Point p = line.getPoint(c.t);
        EXPECT_DOUBLE_EQ(p.x, c.x);
        EXPECT_DOUBLE_EQ(p.y, c.y);
    }
    EXPECT_DOUBLE_EQ(Line(Point(0, 0), Point(300, 400)).length(), 500);
}

TEST(LineTest, IntersectionNeedsOverlappingBoxesNoParallelAndBothParametersWithinTheSegments) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Line reference(Point(0, 0), Point(1000, 600));
    struct Case {
        const char* what;
        Line other;
        bool crosses;
        double x, y;
    };
    // The reference rises 0.6 per unit of x, so at x 200 it is at y 120. At x 500 it is at y 300,
    // which a segment ending at y 200 misses although the boxes overlap. The line from (900, 0) to
    // (1100, 700) would meet it near x 1086, beyond its end at 1000.
    const std::vector<Case> table = {
        {"vertical through the middle", Line(Point(500, 0), Point(500, 600)), true, 500, 300},
        {"vertical at x 200", Line(Point(200, 600), Point(200, 0)), true, 200, 120},
        {"a route across at x 700", Line(Point(600, 500), Point(800, 340)), true, 700, 420},
        {"touching at the reference's end", Line(Point(1000, 600), Point(1000, 900)), true, 1000, 600},
        {"touching at its own start", Line(Point(500, 300), Point(500, 900)), true, 500, 300},
        {"boxes apart", Line(Point(1100, 0), Point(1200, 600)), false, 0, 0},
        {"boxes overlap, crossing beyond the other's end", Line(Point(500, 0), Point(500, 200)), false, 0, 0},
        {"boxes overlap, crossing beyond the reference", Line(Point(900, 0), Point(1100, 700)), false, 0, 0},
        {"parallel", Line(Point(0, 100), Point(1000, 700)), false, 0, 0},
        {"collinear and overlapping", Line(Point(500, 300), Point(1500, 900)), false, 0, 0},
        {"a point", Line(Point(500, 300), Point(500, 300)), false, 0, 0},
        {"not a number", Line(Point(nan, 0), Point(500, 600)), false, 0, 0},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        const auto p = reference.intersectionLine(c.other);
        ASSERT_EQ(p.has_value(), c.crosses);
        if (!p) continue;
        EXPECT_NEAR(p->x, c.x, 1e-9);
        EXPECT_NEAR(p->y, c.y, 1e-9);
        const auto q = c.other.intersectionLine(reference);
        ASSERT_TRUE(q.has_value()) << "the crossing is the same either way round";
        EXPECT_NEAR(q->x, c.x, 1e-9);
    }
}

}  // namespace
