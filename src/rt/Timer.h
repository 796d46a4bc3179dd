#pragma once
// flash.utils.Timer: ticks every `delay` ms on the event loop, TIMER on each tick and
// TIMER_COMPLETE after the last one (repeatCount 0 = no end).
//
// start() while running does nothing; stop() keeps the count; reset() stops and zeroes it.
// Setting delay while running restarts the wait: the next tick comes the new delay after the
// change, later ticks at the new interval. Ticks are delivered when the loop is free; a late
// tick schedules the next one a full delay after its own delivery, so ticks are never
// doubled to catch up. Destroying a running timer cancels it.
#include <cstdint>
#include <memory>

#include "rt/EventDispatcher.h"

namespace rt {

class Timer : public EventDispatcher {
    RT_CLASS(Timer, EventDispatcher)
public:
    // Throws RangeError for a negative or non-finite delay; a negative repeat count means 0.
    // Delays below 1 ms tick at 1 ms.
    explicit Timer(double delay, std::int32_t repeatCount = 0);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() override;

    double delay() const { return delay_; }
    void setDelay(double ms);
    std::int32_t repeatCount() const { return repeatCount_; }
    // A count already reached stops the timer at its next tick.
    void setRepeatCount(std::int32_t n);
    std::int32_t currentCount() const { return currentCount_; }
    bool running() const { return running_; }

    void start();
    void stop();
    void reset();

private:
    void arm(double ms);
    void disarm();
    void tick();

    double delay_;
    std::int32_t repeatCount_;
    std::int32_t currentCount_ = 0;
    bool running_ = false;
    std::uint64_t pending_ = 0;      // the loop timer of the next tick
    std::uint64_t loopSerial_ = 0;   // the loop that holds it
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace rt
