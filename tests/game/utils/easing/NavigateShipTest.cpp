/*
 * Checks a duration rule and an easing curve against tables of fixed points. The curve is tested
 * in both of its shapes: durations of 20 and 40 ease in and out around a straight middle, and 12
 * follows half a cosine wave.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/utils/easing/NavigateShip.h"

namespace {

using game::utils::easing::NavigateShip;

TEST(NavigateShip, DurationRule) {
    struct Case { double in, out; };
    // The pairs sit on both sides of a step: 5.99 gives 9 but 6 gives 12, and 12 itself comes back
    // unchanged.
    for (const Case& c : {Case{0, 0}, Case{1, 1.5}, Case{2.5, 3.8}, Case{5.99, 9}, Case{6, 12}, Case{11.9, 12},
                          Case{12, 12}, Case{30, 30}})
        EXPECT_DOUBLE_EQ(NavigateShip::getTimeGap(c.in), c.out) << c.in;
}

TEST(NavigateShip, SailingCurve) {
    struct Case { double t, d, out; };
    const Case cases[] = {
        {0, 20, 0}, {3, 20, 0.075}, {10, 20, 0.5}, {17, 20, 0.925}, {20, 20, 1},
        {1.5, 20, 0.075 * std::pow(0.5, 2 * 0.85 / 0.7)},   // speed-up, k = 2(1 - A)/(1 - 2A)
        {6, 12, 0.5}, {3, 12, 0.5 - 0.5 * std::cos(std::numbers::pi / 4)},
    };
    for (const auto& c : cases) EXPECT_NEAR(NavigateShip::easeOutNoneOut(c.t, 0, 1, c.d), c.out, 1e-12) << c.t << "/" << c.d;
    // Symmetric, and continuous where the phases meet.
    for (double t : {0.5, 2.0, 2.999, 7.0}) EXPECT_NEAR(NavigateShip::easeOutNoneOut(40 - t, 0, 1, 40),
                                                      1 - NavigateShip::easeOutNoneOut(t, 0, 1, 40), 1e-12);
    EXPECT_NEAR(NavigateShip::easeOutNoneOut(3 - 1e-9, 0, 1, 40), NavigateShip::easeOutNoneOut(3 + 1e-9, 0, 1, 40), 1e-8);
    // A long curve gives the fraction itself; the short ones apply begin and change.
    EXPECT_NEAR(NavigateShip::easeOutNoneOut(10, 5, 2, 20), 0.5, 1e-12);
    // A duration of 9 runs straight here: 10 + 9 * 3/9 = 13. At 12 the cosine is half way: 10 + 2
    // * 0.5 = 11.
    EXPECT_DOUBLE_EQ(NavigateShip::easeOutNoneOut(3, 10, 9, 9), 13);
    EXPECT_DOUBLE_EQ(NavigateShip::easeOutNoneOut(6, 10, 2, 12), 11);
}

}  // namespace
