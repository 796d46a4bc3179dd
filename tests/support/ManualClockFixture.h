#pragma once
// A test fixture that gives each test a fresh event loop on a manual clock:
//
//   class MyTest : public ManualClockFixture {};
//   TEST_F(MyTest, Fires) { rt::setTimeout(fn, 100); advance(100); ... }
//
// Date::now follows the manual clock (wall base ManualClock::kDefaultWallBase). Errors that
// escape tasks and listeners are collected in loopErrors() instead of going to stderr.
//
// Against loopback servers that answer in real time, settleNetwork(done) moves the clock on in
// steps while the network is served, and holds it still while a request or a socket exchange
// is in flight.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rt/EventLoop.h"
#include "rt/Http.h"
#include "rt/Socket.h"
#include "support/ServerWork.h"
#include "support/WaitLimit.h"

class ManualClockFixture : public ::testing::Test {
protected:
    void SetUp() override {
        loop_ = &rt::EventLoop::installManual();
        loop_->setLogSink([this](const std::string& line) { errors_.push_back(line); });
    }

    void TearDown() override {
        // The loop lives until the registry reset; it must not log into a finished fixture.
        if (rt::EventLoop::currentIfAny() == loop_) loop_->setLogSink(nullptr);
    }

    // The current loop: a test that resets the registry and installs a new loop (a simulated
    // restart) drives the new one through the same calls.
    rt::EventLoop& loop() { return rt::EventLoop::current(); }
    rt::ManualClock& clock() { return static_cast<rt::ManualClock&>(loop().clock()); }
    double now() const { return rt::EventLoop::current().now(); }
    void advance(double ms) { loop().advance(ms); }
    // For tests with real I/O (loopback servers): manual time stands still meanwhile.
    bool runUntil(const std::function<bool()>& pred, int realTimeLimitMs = testsupport::kWaitLimitMs) {
        return loop().runUntil(pred, realTimeLimitMs);
    }
    // The clock in steps of 100 ms (at most `steps` of them) and the real network until done;
    // true once done. While an HTTP transfer or a socket exchange is in flight (connecting,
    // flushed bytes not yet taken by the peer, arrived input not yet taken in), or a loopback
    // server of the test still has input to answer (testsupport::serverWork), the clock stands
    // still (for up to the wait limit of real time), so an answer reaches the client at the
    // same time of its clock however long the machine takes to send it: a slow machine meets
    // no request or chat time-out or retry that a fast one would not.
    bool settleNetwork(const std::function<bool()>& done, int steps = 300) {
        const auto answered = [&] {
            return done() || (rt::Http::activeTransfers() == 0 && rt::Socket::exchangesInFlight() == 0 &&
                              !testsupport::serverWork::pending());
        };
        for (int i = 0; i < steps && !done(); ++i) {
            runUntil(answered);
            if (done()) break;
            advance(100);
            runUntil(done, 10);
        }
        if (!done()) runUntil(done);
        return done();
    }
    const std::vector<std::string>& loopErrors() const { return errors_; }

private:
    rt::EventLoop* loop_ = nullptr;
    std::vector<std::string> errors_;
};
