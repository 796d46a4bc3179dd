// Callbacks owned by an object: rt::weakly (calls while the owner lives), rt::Timers (cancelled
// with the owner), rt::Weak, and the report of a listener or callback whose owner is not held
// by a Ref (a constructor), which fails the running test.
//
// The owners note each call in their own memory, so a call after the owner has gone is a use of
// freed memory: the asan preset reports it.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/Connections.h"
#include "rt/EventDispatcher.h"
#include "rt/Timers.h"
#include "rt/Weakly.h"
#include "support/ManualClockFixture.h"

using namespace rt;

namespace {

class Owner : public Object {
public:
    explicit Owner(std::string* log = nullptr) : log_(log) {}
    ~Owner() override {
        if (log_) *log_ += '~';
    }
    void tick() { note("t"); }
    void take(int n, const String& s) { note(std::to_string(n) + s.toUtf8()); }
    void onEvent(Event& e) { note(e.type().toUtf8()); }
    void note(const std::string& s) {
        calls.push_back(s);
        if (log_) *log_ += s;
    }
    std::vector<std::string> calls;
    std::function<void()> onTick;  // what tickAndRun does after noting
    void tickAndRun() {
        note("t");
        if (onTick) onTick();
    }
    Timers timers;

private:
    std::string* log_;
};

class OwnedCallbacksTest : public ManualClockFixture {};

}  // namespace

TEST_F(OwnedCallbacksTest, WeaklyCallsWhileTheOwnerLivesAndNothingAfter) {
    auto owner = make<Owner>();
    std::function<void(int, const String&)> member = weakly(owner.get(), &Owner::take);
    std::function<void(Event&)> listener = weakly(owner.get(), &Owner::onEvent);
    int lambdaCalls = 0;
    std::function<void(int)> lambda = weakly(owner.get(), [&lambdaCalls](int n) { lambdaCalls += n; });
    std::function<void()> noArgs = weakly(owner.get(), &Owner::tick);

    member(3, u"a");
    Event e(u"change");
    listener(e);
    lambda(2);
    noArgs();
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"3a", "change", "t"}));
    EXPECT_EQ(lambdaCalls, 2);

    owner.reset();  // the callables outlive their owner and stay harmless
    member(4, u"b");
    listener(e);
    lambda(5);
    noArgs();
    EXPECT_EQ(lambdaCalls, 2);
}

TEST_F(OwnedCallbacksTest, WeaklyKeepsItsOwnerAliveWhileItRuns) {
    std::string log;
    Ref<Owner> owner = make<Owner>(&log);
    std::function<void()> fn = weakly(owner.get(), [&] {
        owner.reset();  // the last reference
        log += "after";  // the owner is still there until the call returns
    });
    fn();
    EXPECT_EQ(log, "after~");
}

TEST_F(OwnedCallbacksTest, WeakReferenceLocksWhileTheObjectLives) {
    auto owner = make<Owner>();
    Weak<Owner> weak(owner);
    EXPECT_EQ(weak.lock().get(), owner.get());
    EXPECT_FALSE(weak.expired());
    owner.reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(weak.lock().isNull());
    EXPECT_TRUE(Weak<Owner>().lock().isNull());
}

TEST_F(OwnedCallbacksTest, TimersCallOnTimeUntilCancelled) {
    auto owner = make<Owner>();
    Timers& t = owner->timers;
    const Timers::Id once = t.after(500, owner.get(), &Owner::tick);
    const Timers::Id every = t.every(200, owner.get(), [o = owner.get()] { o->note("e"); });
    EXPECT_TRUE(t.pending(once));
    EXPECT_EQ(t.size(), 2u);
    advance(499);
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"e", "e"}));
    advance(1);
    EXPECT_FALSE(t.pending(once));
    EXPECT_TRUE(t.pending(every));
    advance(100);
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"e", "e", "t", "e"}));
    t.cancel(every);
    t.cancel(once);  // fired: nothing
    t.cancel(0);
    advance(1000);
    EXPECT_EQ(owner->calls.size(), 4u);
    EXPECT_EQ(t.size(), 0u);
}

TEST_F(OwnedCallbacksTest, TimersGoWithTheirOwner) {
    struct Case {
        const char* name;
        std::function<void(Ref<Owner>&)> end;  // how the owner's timers end
        std::string log;                       // the calls, '~' where the owner went
    };
    const Case cases[] = {
        {"the owner goes", [](Ref<Owner>& o) { o.reset(); }, "~"},
        {"clear()", [](Ref<Owner>& o) { o->timers.clear(); }, ""},
        {"a call drops the last reference to its owner",
         [](Ref<Owner>& o) {
             Owner* raw = o.get();
             raw->onTick = [&o] { o.reset(); };
             raw->timers.after(50, raw, &Owner::tickAndRun);
         },
         "et~"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string log;
        auto owner = make<Owner>(&log);
        owner->timers.after(100, owner.get(), &Owner::tick);
        owner->timers.every(30, owner.get(), [o = owner.get()] { o->note("e"); });
        c.end(owner);
        advance(1000);  // nothing runs on a gone owner (asan: no use after free)
        EXPECT_EQ(log, c.log);
    }
}

TEST_F(OwnedCallbacksTest, TimersWorkFromAConstructorAndCancelInsideACall) {
    struct Ticker : Object {
        Ticker() {
            timers.every(100, this, &Ticker::tick);
            timers.after(250, this, [this] { timers.clear(); });
        }
        void tick() { ++ticks; }
        int ticks = 0;
        Timers timers;
    };
    auto t = make<Ticker>();
    advance(1000);
    EXPECT_EQ(t->ticks, 2);
    EXPECT_EQ(t->timers.size(), 0u);
}

TEST_F(OwnedCallbacksTest, TimersOfAReplacedLoopAreGone) {
    auto owner = make<Owner>();
    owner->timers.after(100, owner.get(), &Owner::tick);
    EventLoop::installManual();  // a simulated restart: the old loop's timers went with it
    EXPECT_EQ(owner->timers.size(), 0u);
    const Timers::Id fresh = owner->timers.after(100, owner.get(), &Owner::tick);
    advance(100);
    EXPECT_FALSE(owner->timers.pending(fresh));
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"t"}));
}
