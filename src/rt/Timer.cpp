/*
 * Counts ticks by arming one loop timer at a time. start() arms the first wait, and each tick()
 * counts, arms the next wait unless the repeat count is reached, then dispatches. pending_ holds
 * the armed loop timer, and is 0 when there is none.
 */
#include "rt/Timer.h"

#include <algorithm>
#include <cmath>

#include "rt/EventLoop.h"
#include "rt/TimerEvent.h"

namespace rt {

RT_DEFINE_CLASS(Timer, "flash.utils.Timer") {
    c.accessor(u"delay", &Timer::delay, &Timer::setDelay)
        .accessor(u"repeatCount", &Timer::repeatCount, &Timer::setRepeatCount)
        .getter(u"currentCount", &Timer::currentCount)
        .getter(u"running", &Timer::running);
}

namespace {

// NaN and the infinities fail too. In setDelay the throw comes before delay_ changes, so a running
// wait goes on as it was.
double checkedDelay(double ms) {
    if (!std::isfinite(ms) || ms < 0) throw RangeError(u"The Timer delay specified is out of range.");
    return ms;
}

}  // namespace

Timer::Timer(double delay, std::int32_t repeatCount)
    : delay_(checkedDelay(delay)), repeatCount_(std::max<std::int32_t>(repeatCount, 0)) {}

Timer::~Timer() { disarm(); }

void Timer::setDelay(double ms) {
    delay_ = checkedDelay(ms);
    if (running_) {
        disarm();
        arm(delay_);
    }
}

void Timer::setRepeatCount(std::int32_t n) { repeatCount_ = std::max<std::int32_t>(n, 0); }

void Timer::start() {
    if (running_) return;
    running_ = true;
    arm(delay_);
}

void Timer::stop() {
    running_ = false;
    disarm();
}

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

// Call this with no timer pending, or the old number is overwritten and can no longer be
// cancelled.
void Timer::arm(double ms) {
    EventLoop& loop = EventLoop::current();
    loopSerial_ = loop.serial();
    std::weak_ptr<int> alive = life_;
    // Below 1 ms a repeating timer would never let the clock move on.
    pending_ = loop.addTimer(std::max(ms, 1.0), [this, alive] {
        if (alive.expired()) return;
        pending_ = 0;
        tick();
    });
}

void Timer::disarm() {
    if (!pending_) return;
    EventLoop* loop = EventLoop::currentIfAny();
    // A timer number belongs to the loop that issued it, so another loop is never asked to cancel
    // it.
    if (loop && loop->serial() == loopSerial_) loop->cancelTimer(pending_);
    pending_ = 0;
}

void Timer::tick() {
    if (!running_) return;
    ++currentCount_;
    const bool last = repeatCount_ > 0 && currentCount_ >= repeatCount_;
    // The state is settled before listeners run: stop() in a listener cancels the wait just armed,
    // and start() works on the last tick. With repeatCount 3, ticks 1 and 2 arm again and tick 3
    // does not.
    if (last) {
        running_ = false;
    } else {
        arm(delay_);  // a full delay after this delivery, however late it is
    }
    std::weak_ptr<int> alive = life_;
    dispatchEvent(make<TimerEvent>(TimerEvent::TIMER));
    // A listener may have destroyed the timer, so no member may be read before this check.
    if (alive.expired()) return;
    // Unless a listener restarted or reset the timer meanwhile.
    if (last && !running_ && repeatCount_ > 0 && currentCount_ >= repeatCount_)
        dispatchEvent(make<TimerEvent>(TimerEvent::TIMER_COMPLETE));
}

}  // namespace rt
