// flash.utils.Timer on the manual clock.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "rt/Timer.h"
#include "rt/TimerEvent.h"
#include "rt/Timing.h"
#include "support/ManualClockFixture.h"

using namespace rt;

namespace {

class TimerTest : public ManualClockFixture {
protected:
    // Records "T@time" for TIMER and "C@time" for TIMER_COMPLETE.
    void watch(Timer& t) {
        t.addEventListener(TimerEvent::TIMER, [this, &t](Event& e) {
            EXPECT_EQ(e.target(), &t);
            log += "T" + std::to_string(static_cast<int>(now())) + " ";
        });
        t.addEventListener(TimerEvent::TIMER_COMPLETE,
                           [this](Event&) { log += "C" + std::to_string(static_cast<int>(now())) + " "; });
    }
    std::string log;
};

}  // namespace

TEST_F(TimerTest, RepeatCounts) {
    struct Case {
        double delay;
        int repeat;
        double run;
        int count;
        bool completed;
        bool running;
    };
    const std::vector<Case> cases = {
        {100, 1, 1000, 1, true, false},
        {100, 3, 1000, 3, true, false},
        {100, 3, 250, 2, false, true},
        {100, 0, 1000, 10, false, true},
        {250, -2, 1000, 4, false, true},  // a negative count means no end
    };
    for (const Case& c : cases) {
        // Each case runs on a newly installed loop. The timer is declared after it, so it is
        // destroyed at the end of the pass, before the next loop is installed.
        EventLoop::installManual();
        Timer t(c.delay, c.repeat);
        int ticks = 0, completes = 0;
        t.addEventListener(TimerEvent::TIMER, [&](Event&) { ++ticks; });
        t.addEventListener(TimerEvent::TIMER_COMPLETE, [&](Event&) { ++completes; });
        t.start();
        // With delay 100 and repeat 3, a run of 250 reaches the ticks at 100 and 200 only, so the
        // timer is still running and has not completed.
        EventLoop::current().advance(c.run);
        EXPECT_EQ(ticks, c.count) << c.delay << "/" << c.repeat;
        EXPECT_EQ(t.currentCount(), c.count);
        EXPECT_EQ(completes, c.completed ? 1 : 0);
        EXPECT_EQ(t.running(), c.running);
    }
}

TEST_F(TimerTest, CompleteFollowsTheLastTick) {
    Timer t(100, 2);
    watch(t);
    t.start();
    advance(500);
    EXPECT_EQ(log, "T100 T200 C200 ");
    // Started again after completing: counts on past the repeat count, completing at once.
    log.clear();
    // reset() clears the count, so the start at 500 gives a full round again: ticks at 600 and
    // 700, then one completion at 700.
    t.reset();
    t.start();
    advance(250);
    EXPECT_EQ(log, "T600 T700 C700 ");
}

TEST_F(TimerTest, StartWhileRunningChangesNothing) {
    Timer t(100);
    watch(t);
    t.start();
    advance(50);
    // If this start at 50 began the wait anew, the tick would move to 150, past the 110 at which
    // the log is checked.
    t.start();
    advance(60);
    EXPECT_EQ(log, "T100 ");
}

TEST_F(TimerTest, StopKeepsTheCountResetClearsIt) {
    Timer t(100);
    t.start();
    advance(250);
    t.stop();
    EXPECT_EQ(t.currentCount(), 2);
    advance(500);
    EXPECT_EQ(t.currentCount(), 2);
    // The stop at 250 fell halfway through a wait, and that half is not credited: the start at 750
    // ticks at 850.
    t.start();  // a full delay from now
    advance(99);
    EXPECT_EQ(t.currentCount(), 2);
    advance(1);
    EXPECT_EQ(t.currentCount(), 3);
    t.reset();
    EXPECT_FALSE(t.running());
    EXPECT_EQ(t.currentCount(), 0);
}

TEST_F(TimerTest, DelayChangeWhileRunningRestartsTheWait) {
    Timer t(100);
    watch(t);
    t.start();
    advance(130);  // tick at 100
    t.setDelay(25);
    advance(60);   // ticks at 155, 180
    EXPECT_EQ(log, "T100 T155 T180 ");
    EXPECT_EQ(t.delay(), 25);
    EXPECT_THROW(t.setDelay(-1), RangeError);
    // NaN fails every ordered comparison, so a plain test for a negative delay would let it
    // through.
    EXPECT_THROW(Timer bad(std::numeric_limits<double>::quiet_NaN()), RangeError);
}

TEST_F(TimerTest, ALateTickIsNotDoubled) {
    Timer t(100);
    watch(t);
    // Long work at 150 holds the thread until 480: the ticks due at 200..400 collapse into one.
    setTimeout([&] { clock().set(480); }, 150);
    t.start();
    // After the late tick the wait counts from 480, giving 580 and 680; keeping to the old rhythm
    // would give 500 and 600.
    advance(700);
    EXPECT_EQ(log, "T100 T480 T580 T680 ");
}

TEST_F(TimerTest, ListenersMayStopOrRestartFromATick) {
    Timer t(100);
    t.addEventListener(TimerEvent::TIMER, [&](Event&) {
        // The listener already reads 2 during the second tick, so the count rises before the event
        // is dispatched.
        if (t.currentCount() == 2) t.stop();
    });
    t.start();
    advance(1000);
    EXPECT_EQ(t.currentCount(), 2);
    EXPECT_FALSE(t.running());
}

TEST_F(TimerTest, DestroyingARunningTimerCancelsIt) {
    int ticks = 0;
    auto t = std::make_unique<Timer>(100);
    t->addEventListener(TimerEvent::TIMER, [&](Event&) { ++ticks; });
    t->start();
    advance(150);
    // This is unique_ptr's reset, which destroys the timer at 150, so the tick due at 200 must not
    // reach the listener.
    t.reset();
    advance(1000);
    EXPECT_EQ(ticks, 1);

    // Destroyed by its own listener, in the middle of a tick.
    auto self = std::make_unique<Timer>(100, 1);
    // With a repeat count of 1 a completion would follow this tick, so ticks stays at 1 only if
    // nothing more is dispatched once the listener has destroyed the timer.
    self->addEventListener(TimerEvent::TIMER, [&](Event&) { self.reset(); });
    self->addEventListener(TimerEvent::TIMER_COMPLETE, [&](Event&) { ++ticks; });
    self->start();
    advance(200);
    EXPECT_EQ(self, nullptr);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(loop().pendingTimers(), 1u);  // only the frame pulse
}
