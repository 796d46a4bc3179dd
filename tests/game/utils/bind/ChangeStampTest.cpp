// The change stamp: the clock's milliseconds, but always past the last stamp.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/utils/bind/ChangeStamp.h"
#include "support/ManualClockFixture.h"

namespace {

using game::utils::bind::nextStamp;

// Each row feeds a last stamp and a clock reading to the two-argument form. The clock's whole
// milliseconds, cut to 32 bits, win when they exceed the last stamp; otherwise the result is last
// + 1, so 100 with clock 40 gives 101. Readings of -50, NaN and infinity all fall back to 9 + 1 =
// 10.
TEST(ChangeStampTest, TheClockUnlessItIsNotPastTheLastStamp) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::uint32_t last;
        double now;
        std::uint32_t next;
    } cases[] = {
        {"clock ahead", 100, 250, 250},
        {"clock ahead by one", 100, 101, 101},
        {"clock equal", 100, 100, 101},
        {"clock behind", 100, 40, 101},
        {"first stamp", 0, 5, 5},
        {"first stamp at clock 0", 0, 0, 1},
        {"fractions of a ms are dropped", 7, 9.9, 9},
        {"the low 32 bits of the clock", 3, 4294967296.0 + 17, 17},
        {"a real date", 0, 1704067200000.0, static_cast<std::uint32_t>(1704067200000ull & 0xFFFFFFFFull)},
        {"the largest stamp wraps to the clock", 0xFFFFFFFFu, 12, 12},
        {"a negative clock", 9, -50, 10},
        {"no clock", 9, kNaN, 10},
        {"an infinite clock", 9, std::numeric_limits<double>::infinity(), 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nextStamp(c.last, c.now), c.next);
    }
}

class ChangeStampClockTest : public ManualClockFixture {};

// The one-argument form is driven by the fixture's clock, which stands still between the first two
// calls. The last check needs that clock to start above 0.
TEST_F(ChangeStampClockTest, StampsInOneMillisecondStillDiffer) {
    const std::uint32_t a = nextStamp(0);
    const std::uint32_t b = nextStamp(a);
    EXPECT_EQ(b, a + 1);
    advance(10);
    EXPECT_EQ(nextStamp(b), a + 10);
}

}  // namespace
