#include "game/utils/MyTimerManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/utils/Log.h"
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
    rt::ListenerId id(const char16_t* handler) { return rt::ListenerId::key(this, handler); }
    void add(const char16_t* key, const char16_t* handler, const rt::String& type = TimerEvent::TIMER) {
        std::string name = rt::String(handler).toUtf8();
        tm->addEventListenerByKey(key, type, id(handler), [this, name](rt::Event& e) {
            EXPECT_EQ(e.type(), rt::String(TimerEvent::TIMER));
            ++ticks[name];
        });
    }
    void remove(const char16_t* key, const char16_t* handler) {
        tm->removeEventListenerByKey(key, TimerEvent::TIMER, id(handler));
    }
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
    EXPECT_EQ(ticks["h1"], 0);
    EXPECT_EQ(ticks["h2"], 2);

    remove(u"B", u"h2");
    EXPECT_FALSE(tm->running());
    EXPECT_EQ(log.back(), "[MyTimerManager] 计时器结束!");
    EXPECT_EQ(seconds(3), 0);

    // Removing a key never added stops the stopped timer once more.
    remove(u"C", u"h3");
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(log.back(), "[MyTimerManager] 计时器结束!");
}

TEST_F(MyTimerManagerTest, HandlerSharedByTwoKeysTicksOnceAndSurvivesRemovingOneKey) {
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
    tm->removeEventListenerByKey(u"other", u"complete", id(u"complete"));

    // A caller's stop halts the ticks until a key is added or removed with keys remaining.
    add(u"A", u"h1");
    add(u"B", u"h2");
    tm->stop();
    EXPECT_EQ(seconds(3), 0);
    remove(u"B", u"h2");
    seconds(2);
    EXPECT_EQ(ticks["h1"], 2);
}

TEST_F(MyTimerManagerTest, OneInstanceAndNoConstructionWithoutToken) {
    EXPECT_EQ(MyTimerManager::getInstance(), tm);
    static_assert(ClosedSingleton<MyTimerManager>);
}

}  // namespace
