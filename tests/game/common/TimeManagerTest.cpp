// The client clock: set once from the device, then advanced by the monotonic counter.
#include <gtest/gtest.h>

#include "game/common/TimeManager.h"
#include "game/common/interfaces/ITimeManager.h"
#include "rt/Clock.h"
#include "support/ManualClockFixture.h"
#include "support/SingletonChecks.h"

namespace {

using game::common::TimeManager;

// Checks the client clock on a manual clock whose wall time and running time move separately. The
// first getInstance() takes the wall time as its start; from then on advance() moves the result,
// until setTime() gives a new base.
class TimeManagerTest : public ManualClockFixture {};

TEST_F(TimeManagerTest, StartsAtTheDeviceTimeAndIgnoresLaterDeviceClockChanges) {
    advance(500);
    rt::Ref<TimeManager> clock = TimeManager::getInstance();
    EXPECT_EQ(TimeManager::getInstance(), clock);
    const double start = rt::ManualClock::kDefaultWallBase + 500;
    EXPECT_EQ(clock->time(), start);

    advance(400);
    this->clock().setWallBase(rt::ManualClock::kDefaultWallBase - 3600000);  // the user moves the device clock
    // 400 and 600 ms pass around the one-hour setback, so the clock reads start + 1000.
    advance(600);
    EXPECT_EQ(clock->time(), start + 1000);
    this->clock().setWallBase(rt::ManualClock::kDefaultWallBase + 86400000);
    EXPECT_EQ(clock->time(), start + 1000);
}

TEST_F(TimeManagerTest, SetTimeAdvancesFromTheNewValue) {
    rt::Ref<game::common::interfaces::ITimeManager> clock = TimeManager::getInstance();
    // These 100 ms are dropped by setTime(); the 250 after it count.
    advance(100);
    clock->setTime(1400000000000.0);
    advance(250);
    EXPECT_EQ(clock->time(), 1400000000250.0);
}

static_assert(ClosedSingleton<TimeManager>, "only getInstance() makes the clock");

}  // namespace
