// The heartbeat on the manual clock: sends on every keep_alive_seconds-th tick, each followed
// by its funnel milestone; an interval of 0 removes the listener; a new interval applies at
// the next tick.
#include "game/utils/HeartbeatManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Config.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/GoogleAnalyticsManager.h"
#include "game/utils/MyTimerManager.h"
#include "rt/TimerEvent.h"
#include "support/GameServerFixture.h"
#include "support/SingletonChecks.h"

namespace {

using game::utils::GoogleAnalyticsManager;
using game::utils::HeartbeatManager;

static_assert(ClosedSingleton<HeartbeatManager>);

class HeartbeatManagerTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // The milestones land in the same record as the sends, so their order shows.
        using game::mvc::control::MvcEventDispatcher;
        MvcEventDispatcher::getInstance(GoogleAnalyticsManager::GA_CHANNEL)
            ->addEventListener(GoogleAnalyticsManager::GA_TYPE, [this](rt::Event&) { record("GA:"); });
        MvcEventDispatcher::getInstance(GoogleAnalyticsManager::UMENG_CHANNEL)
            ->addEventListener(GoogleAnalyticsManager::UMENG_TYPE, [this](rt::Event&) { record("Umeng:"); });
    }
    static void interval(std::uint32_t seconds) { game::common::Config::getInstance()->keep_alive_seconds = seconds; }
    // Advances to tick n after start (start at manual time 0).
    void untilTick(int n) { advance(n * 1000.0 - now()); }
    // The heartbeats and milestones so far, in order.
    std::vector<std::string> beats() const {
        std::vector<std::string> out;
        for (const std::string& c : calls())
            if (c == "overlay.show:login/keep_alive" || c == "GA:" || c == "Umeng:") out.push_back(c);
        return out;
    }
    static std::vector<std::string> times(int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) out.insert(out.end(), {"overlay.show:login/keep_alive", "GA:", "Umeng:"});
        return out;
    }
    static bool listening() {
        return game::utils::MyTimerManager::getInstance()->hasEventListenerByKey(HeartbeatManager::KEY);
    }
};

TEST_F(HeartbeatManagerTest, BeatsOnEveryIntervalTickEachFollowedByItsMilestone) {
    interval(300);
    HeartbeatManager::getInstance()->start();
    HeartbeatManager::getInstance()->start();  // a second start changes nothing
    EXPECT_TRUE(beats().empty()) << "not at once";
    for (int n = 1; n <= 3; ++n) {
        untilTick(300 * n - 1);
        EXPECT_EQ(beats(), times(n - 1)) << "tick " << 300 * n - 1;
        untilTick(300 * n);
        EXPECT_EQ(beats(), times(n)) << "tick " << 300 * n;
    }
    EXPECT_TRUE(callsNamed("feedback").empty()) << "failures stay silent";
}

TEST_F(HeartbeatManagerTest, AnIntervalOfZeroRemovesTheListenerAtTheFirstTick) {
    interval(0);
    HeartbeatManager::getInstance()->start();
    EXPECT_TRUE(listening());
    untilTick(1);
    EXPECT_FALSE(listening());
    interval(1);
    untilTick(5);
    EXPECT_TRUE(beats().empty()) << "stays off until started again";
    HeartbeatManager::getInstance()->start();
    untilTick(6);
    EXPECT_EQ(beats(), times(1));
}

TEST_F(HeartbeatManagerTest, ANewIntervalAppliesAtTheNextTickOnTheRunningCount) {
    interval(300);
    HeartbeatManager::getInstance()->start();
    untilTick(150);
    interval(200);
    untilTick(199);
    EXPECT_TRUE(beats().empty());
    untilTick(200);
    EXPECT_EQ(beats(), times(1)) << "the next multiple of the new interval, not 150 ticks later";
}

TEST_F(HeartbeatManagerTest, DestroyedWhileItsTimerListenerIsRegisteredLeavesNothingBehind) {
    interval(300);
    HeartbeatManager::getInstance()->start();
    // The shared timer outlives the client's registry here; the heartbeat goes with the registry.
    const rt::Ref<game::utils::MyTimerManager> timers = game::utils::MyTimerManager::getInstance();
    rt::Singletons::reset();
    EXPECT_FALSE(timers->hasEventListenerByKey(HeartbeatManager::KEY));
    EXPECT_FALSE(timers->hasEventListener(rt::TimerEvent::TIMER));
    timers->dispatchEvent(rt::make<rt::TimerEvent>(rt::TimerEvent::TIMER));  // reaches no freed listener
}

}  // namespace
