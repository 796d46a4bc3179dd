#pragma once
// The loop's clocks: milliseconds since the loop started (monotonic) and wall time
// (epoch milliseconds). The real clock reads the system; the manual clock moves only when
// its loop advances it (tests).
#include <chrono>

namespace rt {

class Clock {
public:
    virtual ~Clock();
    // Milliseconds since the clock was made (monotonic).
    virtual double now() const = 0;
    // Epoch milliseconds.
    virtual double wallNow() const = 0;
    virtual bool isManual() const { return false; }
};

class RealClock : public Clock {
public:
    RealClock();
    double now() const override;
    double wallNow() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

class ManualClock : public Clock {
public:
    // The wall time at manual time 0: 2024-01-01T00:00:00Z by default, so runs repeat.
    static constexpr double kDefaultWallBase = 1704067200000.0;

    explicit ManualClock(double wallBase = kDefaultWallBase) : wallBase_(wallBase) {}
    double now() const override { return now_; }
    double wallNow() const override { return wallBase_ + now_; }
    bool isManual() const override { return true; }

    // Moved by EventLoop::advance; a test may also move it from a handler to stand for long
    // work (time never goes back).
    void set(double ms) {
        if (ms > now_) now_ = ms;
    }
    void setWallBase(double epochMs) { wallBase_ = epochMs; }

private:
    double now_ = 0;
    double wallBase_;
};

}  // namespace rt
