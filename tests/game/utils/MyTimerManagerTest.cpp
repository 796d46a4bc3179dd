/*
 * Drives the shared timer manager on a manual clock and checks when it runs, whom it ticks and
 * what it logs. The fixture's handlers count into `ticks` and its trace sink fills `log`, so a
 * test registers keys, advances the clock and then reads both. Later tests register through
 * `CountDown`, whose `MyTimerManager::Keys` member drops its remaining registrations when the
 * owner is destroyed. Those tests keep their own counters, which `seconds` does not clear.
 */
#include "game/utils/MyTimerManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/utils/Log.h"
#include "rt/EventLoop.h"
#include "rt/Singletons.h"
#include "rt/TimerEvent.h"
#include "support/ManualClockFixture.h"
#include "support/SingletonChecks.h"

using game::utils::Log;
using game::utils::MyTimerManager;
using rt::TimerEvent;

namespace {

// Counts the ticks each named handler receives, and the manager's log lines.
class MyTimerManagerTest : public ManualClockFixture {
protected:
    void SetUp() override {
        ManualClockFixture::SetUp();
        Log::setTraceSink([this](const rt::String& l) { log.push_back(l.toUtf8()); });
        tm = MyTimerManager::getInstance();
    }
    // The id depends on the fixture and the handler name, not on the lambda. That is how `remove`
    // can name a listener for which `add` built a fresh closure.
    rt::ListenerId id(const char16_t* handler) { return rt::ListenerId::key(this, handler); }
    void add(const char16_t* key, const char16_t* handler, const rt::String& type = TimerEvent::TIMER) {
        std::string name = rt::String(handler).toUtf8();
        // The name is captured by value because the handler runs long after `add` has returned.
        // The type check inside also fails the test if a listener of another type is ever called.
        tm->addEventListenerByKey(key, type, id(handler), [this, name](rt::Event& e) {
            EXPECT_EQ(e.type(), rt::String(TimerEvent::TIMER));
            ++ticks[name];
        });
    }
    void remove(const char16_t* key, const char16_t* handler) {
        tm->removeEventListenerByKey(key, TimerEvent::TIMER, id(handler));
    }
    // Counts only the interval just advanced, since earlier ticks are cleared first. Two handlers
    // over three seconds give 6, so tests needing one handler's share read `ticks` afterwards.
    int seconds(int n) {
        ticks.clear();
        advance(n * 1000.0);
        int total = 0;
        for (auto& [_, c] : ticks) total += c;
        return total;
    }

    rt::Ref<MyTimerManager> tm;
    std::map<std::string, int> ticks;
    std::vector<std::string> log;
};

TEST_F(MyTimerManagerTest, RunsOnlyWhileKeysAreRegistered) {
    EXPECT_FALSE(tm->running());
    EXPECT_EQ(seconds(3), 0);

    add(u"A", u"h1");
    add(u"B", u"h2");  // a second key writes no second start line
    EXPECT_EQ(log, std::vector<std::string>{"[MyTimerManager] 计时器开始!"});
    EXPECT_TRUE(tm->hasEventListenerByKey(u"A"));
    seconds(3);
    EXPECT_EQ(ticks["h1"], 3);
    EXPECT_EQ(ticks["h2"], 3);

    remove(u"A", u"h1");
    seconds(2);
    // The map was cleared by `seconds`, so looking up a handler that got no tick inserts and
    // yields 0.
    EXPECT_EQ(ticks["h1"], 0);
    EXPECT_EQ(ticks["h2"], 2);

    remove(u"B", u"h2");
    EXPECT_FALSE(tm->running());
    EXPECT_EQ(log.back(), "[MyTimerManager] 计时器结束!");
    EXPECT_EQ(seconds(3), 0);

    // Removing a key never added stops the stopped timer once more.
    remove(u"C", u"h3");
    // Three lines: the start, the stop after B went, and the stop written by this last removal.
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(log.back(), "[MyTimerManager] 计时器结束!");
}

TEST_F(MyTimerManagerTest, HandlerSharedByTwoKeysTicksOnceAndSurvivesRemovingOneKey) {
    // Both adds carry the same listener id, so the manager has to keep the listener until the last
    // key using it is gone.
    add(u"cd_1", u"shared");
    add(u"cd_2", u"shared");
    seconds(2);
    EXPECT_EQ(ticks["shared"], 2);  // once per tick, not twice

    remove(u"cd_1", u"shared");
    EXPECT_FALSE(tm->hasEventListenerByKey(u"cd_1"));
    EXPECT_TRUE(tm->hasEventListenerByKey(u"cd_2"));
    seconds(2);
    EXPECT_EQ(ticks["shared"], 2);  // still registered for cd_2

    remove(u"cd_2", u"shared");
    EXPECT_EQ(seconds(2), 0);
    EXPECT_FALSE(tm->running());
}

TEST_F(MyTimerManagerTest, KeyWithTwoHandlersKeepsRunningUntilBothAreRemoved) {
    add(u"K", u"h1");
    add(u"K", u"h2");
    remove(u"K", u"h1");
    EXPECT_TRUE(tm->hasEventListenerByKey(u"K"));
    EXPECT_TRUE(tm->running());
    seconds(2);
    EXPECT_EQ(ticks["h1"], 0);
    EXPECT_EQ(ticks["h2"], 2);
    remove(u"K", u"h2");
    EXPECT_FALSE(tm->hasEventListenerByKey(u"K"));
    EXPECT_FALSE(tm->running());
}

TEST_F(MyTimerManagerTest, ListenersMayRemoveThemselvesDuringATick) {
    int calls = 0;
    tm->addEventListenerByKey(u"once", TimerEvent::TIMER, id(u"once"), [&](rt::Event&) {
        ++calls;
        tm->removeEventListenerByKey(u"once", TimerEvent::TIMER, id(u"once"));
    });
    // Five seconds would bring five ticks. The handler removes the only key during the first, so
    // the timer stops from within its own dispatch and the count stays 1.
    advance(5000);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tm->running());
}

TEST_F(MyTimerManagerTest, EdgeCasesOfKeysTypesAndStop) {
    // The empty key answers false although its handler ticks.
    add(u"", u"empty");
    EXPECT_FALSE(tm->hasEventListenerByKey(u""));
    seconds(1);
    EXPECT_EQ(ticks["empty"], 1);
    remove(u"", u"empty");

    // A listener for another type receives nothing, though its key runs the timer.
    add(u"other", u"complete", rt::String(u"complete"));
    EXPECT_TRUE(tm->running());
    EXPECT_EQ(seconds(2), 0);
    // The `remove` helper passes the TIMER type, so this listener has to be removed with its own
    // type spelled out.
    tm->removeEventListenerByKey(u"other", u"complete", id(u"complete"));

    // A caller's stop halts the ticks until a key is added or removed with keys remaining.
    add(u"A", u"h1");
    add(u"B", u"h2");
    tm->stop();
    EXPECT_EQ(seconds(3), 0);
    // A is still registered, so this removal starts the stopped timer again and h1 gets both of
    // the next two ticks.
    remove(u"B", u"h2");
    seconds(2);
    EXPECT_EQ(ticks["h1"], 2);
}

// A count-down that registers its keys through an owner, as a view does.
class CountDown {
public:
    explicit CountDown(int& ticks) : _ticks(ticks) {}
    void start(const rt::String& key) { _clockKeys.add(key, TimerEvent::TIMER, this, &CountDown::onTick); }
    void stop(const rt::String& key) { _clockKeys.remove(key, TimerEvent::TIMER, this, &CountDown::onTick); }
    bool holds(const rt::String& key) const { return _clockKeys.has(key); }

private:
    void onTick(TimerEvent&) { ++_ticks; }

    // The counter lives outside the object, so a test can still read it after the owner is
    // destroyed.
    int& _ticks;
    MyTimerManager::Keys _clockKeys;
};

TEST_F(MyTimerManagerTest, AnOwnerGoneTakesItsKeysAndLeavesTheOthers) {
    int goneTicks = 0, stayTicks = 0;
    auto gone = std::make_unique<CountDown>(goneTicks);
    CountDown stays(stayTicks);
    gone->start(u"arena");
    gone->start(u"shared");
    stays.start(u"shared");
    seconds(2);
    ASSERT_EQ(goneTicks, 2) << "one tick a second, however many keys";
    ASSERT_EQ(stayTicks, 2);

    gone.reset();
    ASSERT_FALSE(tm->hasEventListenerByKey(u"arena"));
    EXPECT_TRUE(tm->hasEventListenerByKey(u"shared")) << "the key still holds the other owner";
    seconds(3);
    EXPECT_EQ(goneTicks, 2) << "no tick reaches an owner that is gone";
    // 2 ticks before the other owner went plus 3 after it.
    EXPECT_EQ(stayTicks, 5);
}

TEST_F(MyTimerManagerTest, AnOwnersLastKeyGoneStopsTheClock) {
    int ticks = 0;
    {
        // The inner scope destroys the owner before the checks below, with its key still
        // registered.
        CountDown countDown(ticks);
        countDown.start(u"A");
        EXPECT_TRUE(countDown.holds(u"A"));
        EXPECT_FALSE(countDown.holds(u"B"));
        EXPECT_TRUE(tm->running());
    }
    EXPECT_FALSE(tm->hasEventListenerByKey(u"A"));
    EXPECT_FALSE(tm->running());
    EXPECT_EQ(log.back(), "[MyTimerManager] 计时器结束!");
}

// What the owner removed itself, or what went with the manager before it, is left alone: its
// end writes no second stop line and touches no key of another manager.
TEST_F(MyTimerManagerTest, AnOwnersEndLeavesAloneWhatIsNoLongerItsOwn) {
    int ticks = 0;
    {
        CountDown countDown(ticks);
        countDown.start(u"A");
        countDown.start(u"A");  // a key added again is still one registration
        countDown.stop(u"A");
        EXPECT_FALSE(countDown.holds(u"A"));
        EXPECT_FALSE(tm->hasEventListenerByKey(u"A"));
        // `stop` has already removed the key, so whatever is logged from here on comes from the
        // owner's destruction.
        log.clear();
    }
    EXPECT_TRUE(log.empty()) << "nothing left to remove";

    auto survivor = std::make_unique<CountDown>(ticks);
    survivor->start(u"A");
    // The fixture's own reference is dropped first so that it does not keep the old manager alive
    // past the reset.
    tm.reset();
    rt::Singletons::reset();
    rt::EventLoop::installManual();
    Log::setTraceSink([this](const rt::String& l) { log.push_back(l.toUtf8()); });
    EXPECT_FALSE(survivor->holds(u"A")) << "its registration went with the manager";
    tm = MyTimerManager::getInstance();
    add(u"A", u"another");
    // The old owner held a key named A too, but in the previous manager. Its destruction must not
    // remove by name alone.
    survivor.reset();
    EXPECT_TRUE(tm->hasEventListenerByKey(u"A")) << "the new manager's key of the same name stays";
}

TEST_F(MyTimerManagerTest, OneInstanceAndNoConstructionWithoutToken) {
    EXPECT_EQ(MyTimerManager::getInstance(), tm);
    // Checked at compile time: a violation breaks the build instead of failing a test.
    static_assert(ClosedSingleton<MyTimerManager>);
}

}  // namespace
