// The event loop on the manual clock: time order, tasks, frames, errors, I/O polling.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rt/Date.h"
#include "rt/Event.h"
#include "rt/EventDispatcher.h"
#include "rt/EventLoop.h"
#include "rt/Timer.h"
#include "rt/TimerEvent.h"
#include "rt/Timing.h"
#include "support/ManualClockFixture.h"

using namespace rt;

namespace {

class EventLoopTest : public ManualClockFixture {
protected:
    struct Mark {
        double at;
        std::string what;
    };
    std::vector<Mark> marks;
    void mark(const std::string& what) { marks.push_back({now(), what}); }
    std::string sequence() const {
        std::string s;
        for (const Mark& m : marks) s += m.what + "@" + std::to_string(static_cast<int>(m.at)) + " ";
        return s;
    }
};

}  // namespace

TEST_F(EventLoopTest, LongAdvanceInterleavesInTimeOrder) {
    EventDispatcher frames;
    frames.addEventListener(Event::ENTER_FRAME, [&](Event&) { mark("frame"); });
    setInterval([&] { mark("interval"); }, 30);
    Timer timer(1000);
    timer.addEventListener(TimerEvent::TIMER, [&](Event&) { mark("timer"); });
    timer.start();

    advance(10000);

    int nFrames = 0, nInterval = 0, nTimer = 0;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const Mark& m = marks[i];
        if (i > 0) {
            ASSERT_LE(marks[i - 1].at, m.at) << "out of order at " << i;
        }
        int& n = m.what == "frame" ? nFrames : m.what == "interval" ? nInterval : nTimer;
        double period = m.what == "frame" ? 50 : m.what == "interval" ? 30 : 1000;
        ++n;
        EXPECT_EQ(m.at, n * period) << m.what << " #" << n;
    }
    EXPECT_EQ(nFrames, 200);
    EXPECT_EQ(nInterval, 333);
    EXPECT_EQ(nTimer, 10);
    EXPECT_EQ(now(), 10000);
    EXPECT_EQ(getTimer(), 10000);
    EXPECT_EQ(loop().frameCount(), 200u);
}

TEST_F(EventLoopTest, EqualTimesRunInSchedulingOrder) {
    EventDispatcher frames;
    frames.addEventListener(Event::ENTER_FRAME, [&](Event&) { mark("frame"); });
    // The first frame (due at 50) was scheduled when the loop was made.
    setTimeout([&] { mark("a"); }, 50);
    setTimeout([&] { mark("b"); }, 50);
    setTimeout([&] {
        mark("c");
        setTimeout([&] { mark("e"); }, 0);  // due now, after what was scheduled before it
        callLater([&] { mark("task"); });
    }, 40);
    setTimeout([&] { mark("d"); }, 40);
    advance(60);
    // A posted task runs on the next turn: before the next timer, even one due at the same time.
    EXPECT_EQ(sequence(), "c@40 task@40 d@40 e@40 frame@50 a@50 b@50 ");
}

TEST_F(EventLoopTest, TasksRunBeforeTimersAndAfterTheCurrentHandler) {
    std::string out;
    setTimeout([&] { out += "t"; }, 0);
    callLater([&] {
        out += "1";
        callLater([&] { out += "3"; });
        out += "2";
    });
    advance(0);
    EXPECT_EQ(out, "123t");
}

TEST_F(EventLoopTest, AnExceptionDoesNotStopTheLoop) {
    int ran = 0;
    callLater([] { throw ArgumentError(u"task failed"); });
    callLater([&] { ++ran; });
    setTimeout([] { throw std::runtime_error("timer failed"); }, 10);
    setTimeout([&] { ++ran; }, 10);
    EventDispatcher a, b;
    a.addEventListener(Event::ENTER_FRAME, [](Event&) { throw TypeError(u"frame failed"); });
    b.addEventListener(Event::ENTER_FRAME, [&](Event&) { ++ran; });
    loop().addFrameHook(&a, [] { throw 42; });
    loop().addFrameHook(&b, [&] { ++ran; });
    advance(50);
    EXPECT_EQ(ran, 4);
    ASSERT_EQ(loopErrors().size(), 4u);
    EXPECT_NE(loopErrors()[0].find("ArgumentError: task failed"), std::string::npos);
    EXPECT_NE(loopErrors()[1].find("timer failed"), std::string::npos);
    EXPECT_NE(loopErrors()[2].find("TypeError: frame failed"), std::string::npos);
}

TEST_F(EventLoopTest, TimeoutIdsAndClearing) {
    int fired = 0;
    unsigned a = setTimeout([&] { ++fired; }, 10);
    unsigned b = setTimeout([&] { fired += 10; }, 20);
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    advance(15);
    EXPECT_EQ(fired, 1);
    clearTimeout(a);       // already fired: nothing happens
    clearTimeout(999999);  // unknown
    advance(10);
    EXPECT_EQ(fired, 11);

    unsigned iv = setInterval([&] { ++fired; }, 5);
    advance(12);
    EXPECT_EQ(fired, 13);
    clearTimeout(iv);  // either clear function clears either kind
    advance(100);
    EXPECT_EQ(fired, 13);

    unsigned c = setTimeout([] {}, 1);
    EXPECT_GT(c, iv);  // never reused
    unsigned d = setTimeout([&] { ++fired; }, 1);
    clearTimeout(c);
    advance(1);
    EXPECT_EQ(fired, 14);  // clearing c left d alone
    (void)d;
}

TEST_F(EventLoopTest, IntervalClearedFromItsOwnCallback) {
    int n = 0;
    unsigned id = 0;
    id = setInterval([&] {
        if (++n == 3) clearInterval(id);
    }, 10);
    advance(1000);
    EXPECT_EQ(n, 3);
}

TEST_F(EventLoopTest, FramePulseOrder) {
    std::string out;
    EventDispatcher a, b;
    a.addEventListener(Event::ENTER_FRAME, [&](Event& e) {
        EXPECT_EQ(e.target(), &a);
        out += "A";
    });
    b.addEventListener(Event::EXIT_FRAME, [&](Event&) { out += "x"; });
    b.addEventListener(Event::ENTER_FRAME, [&](Event&) { out += "B"; });
    loop().addFrameHook(&out, [&] { out += "h"; });
    advance(50);
    EXPECT_EQ(out, "ABhx");

    out.clear();
    loop().removeFrameHook(&out);
    a.removeEventListener(Event::ENTER_FRAME, ListenerId());  // not registered: no change
    advance(50);
    EXPECT_EQ(out, "ABx");
}

TEST_F(EventLoopTest, FrameBroadcastSurvivesChangesDuringThePulse) {
    std::string out;
    auto victim = std::make_unique<EventDispatcher>();
    std::unique_ptr<EventDispatcher> latecomer;
    EventDispatcher killer;
    killer.addEventListener(Event::ENTER_FRAME, [&](Event&) {
        out += "K";
        victim.reset();  // registered after the killer: must not be reached
        if (!latecomer) {
            latecomer = std::make_unique<EventDispatcher>();
            latecomer->addEventListener(Event::ENTER_FRAME, [&](Event&) { out += "L"; });
        }
    });
    victim->addEventListener(Event::ENTER_FRAME, [&](Event&) { out += "V"; });
    advance(50);
    EXPECT_EQ(out, "K");  // the latecomer waits for the next frame
    advance(50);
    EXPECT_EQ(out, "KKL");

    // A dispatcher stops getting frames when its last frame listener goes.
    out.clear();
    ListenerId id = latecomer->addEventListener(Event::ENTER_FRAME, [&](Event&) { out += "2"; });
    latecomer->removeEventListener(Event::ENTER_FRAME, id);
    advance(50);
    EXPECT_EQ(out, "KL");
}

TEST_F(EventLoopTest, FrameRateIsSettable) {
    EXPECT_EQ(loop().frameRate(), 20);
    int frames = 0;
    EventDispatcher d;
    d.addEventListener(Event::ENTER_FRAME, [&](Event&) { ++frames; });
    advance(100);
    EXPECT_EQ(frames, 2);
    loop().setFrameRate(40);
    advance(100);
    EXPECT_EQ(frames, 6);
    loop().setFrameRate(0);  // clamped, not stopped or divided by zero
    EXPECT_GT(loop().frameRate(), 0);
}

TEST_F(EventLoopTest, DispatcherOutlivingItsLoop) {
    auto d = std::make_unique<EventDispatcher>();
    d->addEventListener(Event::ENTER_FRAME, [](Event&) {});
    auto timer = std::make_unique<Timer>(100);
    timer->start();
    EventLoop::installManual();  // the old loop goes away
    d.reset();                   // must not touch the old loop
    timer.reset();
    EventLoop::current().advance(200);
}

TEST_F(EventLoopTest, ClocksFollowTheManualTime) {
    double start = Date::now();
    EXPECT_EQ(start, ManualClock::kDefaultWallBase);
    advance(1234.5);
    EXPECT_EQ(Date::now(), start + 1234.5);
    EXPECT_EQ(getTimer(), 1234);
}

TEST_F(EventLoopTest, AdvanceIsNotReentrant) {
    setTimeout([&] { advance(10); }, 1);
    advance(5);
    ASSERT_EQ(loopErrors().size(), 1u);
    EXPECT_NE(loopErrors()[0].find("IllegalOperationError"), std::string::npos);
}

namespace {

// An I/O source that completes after a number of polls.
class FakeSource : public IoSource {
public:
    explicit FakeSource(int pollsNeeded) : left_(pollsNeeded) {}
    void poll(int) override {
        ++polls;
        if (left_ > 0 && --left_ == 0) callLater([this] { done = true; });
    }
    bool active() const override { return left_ > 0; }
    int polls = 0;
    bool done = false;

private:
    int left_;
};

}  // namespace

TEST_F(EventLoopTest, RunUntilPollsIo) {
    FakeSource source(3);
    loop().addIoSource(&source);
    EXPECT_TRUE(runUntil([&] { return source.done; }));
    EXPECT_EQ(source.polls, 3);
    EXPECT_EQ(now(), 0);  // manual time stood still
    loop().removeIoSource(&source);
    // Nothing can change any more: returns at once instead of waiting out the limit.
    EXPECT_FALSE(runUntil([] { return false; }, 60000));
}

TEST_F(EventLoopTest, AdvancePollsIoAsItGoes) {
    FakeSource source(2);
    loop().addIoSource(&source);
    double doneAt = -1;
    setInterval([&] {
        if (source.done && doneAt < 0) doneAt = now();
    }, 10);
    advance(100);
    EXPECT_TRUE(source.done);
    EXPECT_EQ(doneAt, 20);  // polled at 0 and after the tick at 10; seen by the tick at 20
    loop().removeIoSource(&source);
}
