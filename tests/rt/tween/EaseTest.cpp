// The ease families at sample points, and the (t, b, c, d) scaling.
#include <gtest/gtest.h>

#include <cmath>

#include "rt/tween/Ease.h"

using namespace rt::tween;

namespace {

// Compares each ease with a table of its values at a quarter, half and three quarters of the way,
// then checks the scaling by begin and change, the extra parameters, custom functions and the
// default ease. An ease is called with the time, the begin value, the change and the duration, so
// a begin of 0 and a change of 1 give the bare curve.
struct EaseCase {
    const char* name;
    const Ease* ease;
    double at25, at50, at75;
};

// The rows can be checked against one another: easeOut mirrors easeIn, so Quad.easeOut at a
// quarter is 1 - 0.5625 = 0.4375. Back and Elastic leave the range from 0 to 1 on purpose of their
// curves. The table stores addresses, so building it reads no Ease object that might not be
// constructed yet.
const EaseCase kCases[] = {
    {"Linear.easeNone", &Linear::easeNone, 0.25, 0.5, 0.75},
    {"Quad.easeIn", &Quad::easeIn, 0.0625, 0.25, 0.5625},
    {"Quad.easeOut", &Quad::easeOut, 0.4375, 0.75, 0.9375},
    {"Quad.easeInOut", &Quad::easeInOut, 0.125, 0.5, 0.875},
    {"Cubic.easeIn", &Cubic::easeIn, 0.015625, 0.125, 0.421875},
    {"Cubic.easeOut", &Cubic::easeOut, 0.578125, 0.875, 0.984375},
    {"Cubic.easeInOut", &Cubic::easeInOut, 0.0625, 0.5, 0.9375},
    {"Quart.easeIn", &Quart::easeIn, 0.00390625, 0.0625, 0.31640625},
    {"Quart.easeOut", &Quart::easeOut, 0.68359375, 0.9375, 0.99609375},
    {"Quart.easeInOut", &Quart::easeInOut, 0.03125, 0.5, 0.96875},
    {"Quint.easeIn", &Quint::easeIn, 0.0009765625, 0.03125, 0.2373046875},
    {"Quint.easeOut", &Quint::easeOut, 0.7626953125, 0.96875, 0.9990234375},
    {"Quint.easeInOut", &Quint::easeInOut, 0.015625, 0.5, 0.984375},
    {"Strong.easeIn", &Strong::easeIn, 0.0009765625, 0.03125, 0.2373046875},
    {"Strong.easeOut", &Strong::easeOut, 0.7626953125, 0.96875, 0.9990234375},
    {"Strong.easeInOut", &Strong::easeInOut, 0.015625, 0.5, 0.984375},
    {"Sine.easeIn", &Sine::easeIn, 0.0761205, 0.2928932, 0.6173166},
    {"Sine.easeOut", &Sine::easeOut, 0.3826834, 0.7071068, 0.9238795},
    {"Sine.easeInOut", &Sine::easeInOut, 0.1464466, 0.5, 0.8535534},
    {"Expo.easeIn", &Expo::easeIn, 0.0055243, 0.03125, 0.1767767},
    {"Expo.easeOut", &Expo::easeOut, 0.8232233, 0.96875, 0.9944757},
    {"Expo.easeInOut", &Expo::easeInOut, 0.015625, 0.5, 0.984375},
    {"Circ.easeIn", &Circ::easeIn, 0.0317542, 0.1339746, 0.3385622},
    {"Circ.easeOut", &Circ::easeOut, 0.6614378, 0.8660254, 0.9682458},
    {"Circ.easeInOut", &Circ::easeInOut, 0.0669873, 0.5, 0.9330127},
    {"Back.easeIn", &Back::easeIn, -0.0641366, -0.0876975, 0.1825903},
    {"Back.easeOut", &Back::easeOut, 0.8174097, 1.0876975, 1.0641366},
    {"Back.easeInOut", &Back::easeInOut, -0.0996818, 0.5, 1.0996818},
    {"Elastic.easeIn", &Elastic::easeIn, -0.0055243, -0.015625, 0.0883883},
    {"Elastic.easeOut", &Elastic::easeOut, 0.9116117, 1.015625, 1.0055243},
    {"Elastic.easeInOut", &Elastic::easeInOut, 0.0119694, 0.5, 0.9880306},
    {"Bounce.easeIn", &Bounce::easeIn, 0.02734375, 0.234375, 0.52734375},
    {"Bounce.easeOut", &Bounce::easeOut, 0.47265625, 0.765625, 0.97265625},
    {"Bounce.easeInOut", &Bounce::easeInOut, 0.1171875, 0.5, 0.8828125},
};

}  // namespace

TEST(EaseTest, FamiliesAtSamplePoints) {
    // Over a 2-second duration: the curves scale with d.
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const Ease& e = *c.ease;
        EXPECT_NEAR(e(0, 0, 1, 2), 0, 1e-6);
        // 0.5 of 2 seconds is a quarter of the way. The tolerance suits the table, whose
        // irrational values are rounded to seven decimals.
        EXPECT_NEAR(e(0.5, 0, 1, 2), c.at25, 1e-6);
        EXPECT_NEAR(e(1.0, 0, 1, 2), c.at50, 1e-6);
        EXPECT_NEAR(e(1.5, 0, 1, 2), c.at75, 1e-6);
        EXPECT_NEAR(e(2, 0, 1, 2), 1, 1e-6);
    }
}

TEST(EaseTest, BeginAndChangeScaleTheResult) {
    // Halfway, Quad.easeOut is 1 - 0.5 * 0.5 = 0.75, so the result is 10 + 20 * 0.75 = 25. The
    // linear case gives -4 + 8 * 3 / 4 = 2.
    EXPECT_DOUBLE_EQ(Quad::easeOut(0.5, 10, 20, 1), 25);
    EXPECT_DOUBLE_EQ(Linear::easeNone(3, -4, 8, 4), 2);
}

TEST(EaseTest, ParamsOverrideOvershootAndDefaultsIgnoreBadParams) {
    // Back with overshoot 0 is a plain cubic.
    EXPECT_NEAR(Back::easeIn(0.5, 0, 1, 1, {0.0}), 0.125, 1e-12);
    // A parameter that is not a number falls back to the default overshoot, which gives the
    // table's middle value for Back.easeIn.
    EXPECT_NEAR(Back::easeIn(0.5, 0, 1, 1, {std::nan("")}), -0.0876975, 1e-6);
}

TEST(EaseTest, CustomFunctionsAndTheDefault) {
    Ease custom([](double t, double b, double c, double d) { return b + c * (t / d) * (t / d) * (t / d); });
    EXPECT_DOUBLE_EQ(custom(0.5, 0, 1, 1), 0.125);
    // An ease built without a function tests false but can still be called, so callers need no
    // check of their own.
    EXPECT_FALSE(static_cast<bool>(Ease()));
    EXPECT_DOUBLE_EQ(Ease()(0.5, 0, 1, 1), 0.75);  // the null ease is the default, Quad.easeOut
    EXPECT_TRUE(defaultEase() == Quad::easeOut);
}
