// The server clock on the manual clock against a scripted game server: the zone gap and text
// for devices at UTC+1 and UTC, the check cadence, corrections from other replies, failed
// checks, the start continuation, the hourly cool-down refresh and the latency report.
#include "game/utils/ServerTimeManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "com/norrik/utils/MyRandom.h"
#include "game/net/Service.h"
#include "game/utils/GoogleManager.h"
#include "game/utils/MyTimerManager.h"
#include "rt/Date.h"
#include "rt/TimerEvent.h"
#include "support/DeviceZone.h"
#include "support/GameServerFixture.h"
#include "support/SingletonChecks.h"

namespace {

using game::utils::GoogleManager;
using game::utils::ServerTimeManager;
using testsupport::DeviceZone;
using testsupport::GameReply;
using testsupport::HttpReply;

constexpr double kSecond = 1000;
constexpr double kHour = 3600 * kSecond;

static_assert(ClosedSingleton<ServerTimeManager>);

class ServerTimeManagerTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        startAnalytics();
    }
    static const rt::Ref<ServerTimeManager>& clock() { return ServerTimeManager::getInstance(); }
    static std::size_t checks() { return GoogleManager::getInstance()->checkTimeArray().size(); }
    // How often the action was sent so far (every send hands its action to the overlay).
    std::size_t sends(const std::string& action) const {
        std::size_t n = 0;
        for (const std::string& c : callsNamed("overlay.show")) n += c == "overlay.show:" + action;
        return n;
    }
    // Waits until n corrections were made.
    bool corrected(std::size_t n) {
        return runUntil([&] { return checks() >= n; });
    }
    // The server clock's own reply, in step with the device: the device time now, and the
    // zone (UTC) as the server always sends it.
    static GameReply clockReplyNow() { return GameReply().time(rt::Date::now()).timezone("0"); }
    // Any other reply carrying the server time, in step with the device.
    static GameReply otherReplyNow() { return GameReply().time(rt::Date::now()); }
    // Advances 600 ticks: from a check's tick to the next, which goes out at the very end
    // (so its reply arrives while the manual time stands still).
    void untilNextCheck() { advance(ServerTimeManager::check_seconds * kSecond); }

    DeviceZone zone;
};

TEST_F(ServerTimeManagerTest, TheZoneGapMakesLocalHoursShowTheServersWallClock) {
    struct Case {
        const char* device;
        const char* timezone;
        double zoneGap;
        const char* text;
    };
    const Case cases[] = {
        {DeviceZone::UTC_PLUS_1, "8", -25200000, "(+08:00)"},
        {DeviceZone::UTC, "-5", 18000000, "(-05:00)"},
        {DeviceZone::UTC, "0", 0, "(+00:00)"},
        {DeviceZone::UTC_PLUS_1, "0", 3600000, "(+00:00)"},
    };
    EXPECT_EQ(clock()->timeZone(), u"(+00:00)") << "before any reply";
    EXPECT_EQ(clock()->serverTime(), rt::Date::now()) << "before the first correction: the device time";
    std::size_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " / " + c.timezone);
        zone.set(c.device);
        if (n == 0) {
            replyTo("login/time", clockReplyNow().timezone(c.timezone));
            clock()->start(nullptr);
        } else {
            advance(ServerTimeManager::check_seconds * kSecond - kSecond);
            replyTo("login/time", GameReply().time(rt::Date::now() + kSecond).timezone(c.timezone));
            advance(kSecond);
        }
        ASSERT_TRUE(corrected(++n));
        EXPECT_EQ(clock()->zoneGap(), c.zoneGap);
        EXPECT_EQ(clock()->getGap(), c.zoneGap) << "device and server clocks in step";
        EXPECT_EQ(clock()->timeZone().toUtf8(), c.text);
        // The server's wall clock, worked out from UTC, is what the device reads locally.
        const double serverWall = rt::Date::now() + std::stod(c.timezone) * kHour;
        const rt::Date shown(clock()->serverTime());
        EXPECT_EQ(shown.getHours(), rt::Date(serverWall).getUTCHours());
        EXPECT_EQ(shown.getMinutes(), rt::Date(serverWall).getUTCMinutes());
    }
}

TEST_F(ServerTimeManagerTest, StartChecksAtOnceThenEvery600Ticks) {
    clock()->start(nullptr);
    EXPECT_EQ(sends("login/time"), 1u) << "sent by start itself";
    EXPECT_TRUE(game::utils::MyTimerManager::getInstance()->hasEventListenerByKey(ServerTimeManager::CHECK_KEY));
    for (std::size_t check = 2; check <= 3; ++check) {
        advance((ServerTimeManager::check_seconds - 1) * kSecond);
        EXPECT_EQ(sends("login/time"), check - 1) << "tick 599 after the last check";
        advance(kSecond);
        EXPECT_EQ(sends("login/time"), check);
    }
}

// A repeated start runs one tick of the check: it counts, and sends only on a multiple of 600.
TEST_F(ServerTimeManagerTest, ASecondStartCountsATickAndSendsOnlyOnAMultipleOf600) {
    struct Row {
        const char* name;
        int secondStartAt;           // seconds after the first start
        std::size_t sentBySecond;    // sends right after the second start
        int nextCheckAt;             // seconds after the first start
    };
    const Row rows[] = {
        // 101 ticks counted, the second start's is the 102nd: the 600th comes a second early.
        {"between two checks", 100, 1, 599},
        // 600 ticks counted: the second start's tick is a check, the next one 600 ticks later.
        {"on a multiple of 600", 599, 2, 1199},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        rt::Singletons::reset();
        SetUp();
        clearCalls();
        clock()->start(nullptr);
        advance(row.secondStartAt * kSecond);
        ASSERT_EQ(sends("login/time"), 1u);
        clock()->start(nullptr);
        EXPECT_EQ(sends("login/time"), row.sentBySecond);
        advance((row.nextCheckAt - row.secondStartAt - 1) * kSecond);
        EXPECT_EQ(sends("login/time"), row.sentBySecond) << "a tick before the next check";
        advance(kSecond);
        EXPECT_EQ(sends("login/time"), row.sentBySecond + 1);
    }
}

TEST_F(ServerTimeManagerTest, OtherRepliesCorrectTheClockOnlyWithTimeAndWithoutTimezone) {
    struct Case {
        const char* name;
        GameReply reply;
        bool corrects;
    };
    const double serverTime = rt::Date::now() - 4321;  // the device runs 4321 ms ahead
    const Case cases[] = {
        {"time alone", GameReply().time(serverTime), true},
        {"time and timezone", GameReply().time(serverTime).timezone("8"), false},
        {"time that is no number", GameReply().raw("time", R"("soon")"), false},
        {"no time", GameReply().result(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::Singletons::reset();
        SetUp();
        bool arrived = false;
        auto role = game::net::Service::getInstance(u"role1");
        role->resultFun([&](bool, const rt::Ref<rt::DynObject>&, const rt::String&) { arrived = true; });
        replyTo("role/get", c.reply);
        role->send(u"role/get");
        ASSERT_TRUE(runUntil([&] { return arrived; }));
        EXPECT_EQ(clock()->getGap(), c.corrects ? 4321 : 0);
        EXPECT_EQ(checks(), c.corrects ? 1u : 0u);
        EXPECT_EQ(clock()->timeZone(), u"(+00:00)") << "the zone comes only with the clock's own reply";
    }
    clock()->fixTime(rt::Date::now(), nullptr);
    EXPECT_EQ(clock()->getGap(), 0) << "no request date: nothing to correct against";
}

TEST_F(ServerTimeManagerTest, AClockReplyIsCorrectedAgainstTheDateOfItsOwnRequest) {
    const double sentAt = rt::Date::now();
    replyTo("login/time", GameReply().time(sentAt).timezone("0").http().gated("clock"));
    clock()->start(nullptr);
    advance(5 * kSecond);
    // Another request, sent 5 s later, corrects first and moves the last request date.
    bool arrived = false;
    auto role = game::net::Service::getInstance(u"role1");
    role->resultFun([&](bool, const rt::Ref<rt::DynObject>&, const rt::String&) { arrived = true; });
    replyTo("role/get", otherReplyNow());
    role->send(u"role/get");
    ASSERT_TRUE(runUntil([&] { return arrived; }));
    EXPECT_EQ(clock()->getGap(), 0);
    server.releaseGate("clock");
    ASSERT_TRUE(corrected(2));
    EXPECT_EQ(clock()->getGap(), 0) << "sent at " << sentAt << ", answered with that time";
}

TEST_F(ServerTimeManagerTest, AFailedCheckLeavesTheGapAndShowsNothing) {
    int continued = 0;
    replyTo("login/time", HttpReply::error(500, "down"));
    clock()->start([&] { ++continued; });
    ASSERT_TRUE(waitForPageviews());
    EXPECT_EQ(clock()->getGap(), 0);

    replyTo("login/time", GameReply().time(rt::Date::now() + 600 * kSecond - 1500).timezone("8"));
    untilNextCheck();
    ASSERT_TRUE(corrected(1));
    const double gap = clock()->getGap();
    EXPECT_EQ(gap, 1500 - 8 * kHour);

    replyTo("login/time", HttpReply::error(502, "gateway"));
    untilNextCheck();
    ASSERT_TRUE(waitForPageviews(2));
    replyTo("login/time", GameReply().error("ERROR_BUSY", "IGNORE").timezone("-3"));
    untilNextCheck();
    ASSERT_TRUE(runUntil([] { return clock()->timeZone() == u"(-03:00)"; }));
    EXPECT_EQ(clock()->getGap(), gap) << "neither a network failure nor a refusal corrects";
    EXPECT_EQ(clock()->timeZone(), u"(-03:00)") << "a refusal still brings the zone";
    EXPECT_EQ(continued, 1);

    EXPECT_TRUE(callsNamed("feedback").empty()) << "no failure tip";
    EXPECT_TRUE(callsNamed("alert.show").empty());
    for (const std::string& shown : callsNamed("overlay.show"))
        EXPECT_EQ(shown, "overlay.show:login/time") << "the overlay leaves this action out";
}

TEST_F(ServerTimeManagerTest, TheContinuationRunsOnceWhicheverReplyCorrectsFirst) {
    for (bool clockReplyFirst : {true, false}) {
        SCOPED_TRACE(clockReplyFirst ? "login/time first" : "another reply first");
        rt::Singletons::reset();
        SetUp();
        int continued = 0;
        const std::string gate = clockReplyFirst ? "other" : "clock";
        replyTo("login/time", clockReplyFirst ? clockReplyNow().http() : clockReplyNow().http().gated(gate));
        replyTo("role/get", clockReplyFirst ? otherReplyNow().http().gated(gate) : otherReplyNow().http());
        clock()->start([&] { ++continued; });
        game::net::Service::getInstance(u"role1")->send(u"role/get");
        ASSERT_TRUE(corrected(1));
        EXPECT_EQ(continued, 1);
        server.releaseGate(gate);
        ASSERT_TRUE(corrected(2));
        replyTo("login/time", clockReplyNow());
        untilNextCheck();
        ASSERT_TRUE(corrected(3));
        EXPECT_EQ(continued, 1);
    }
}

TEST_F(ServerTimeManagerTest, MaintenanceTimesReadMinusTheGap) {
    replyTo("login/time", GameReply().time(rt::Date::now() - 2500).timezone("0"));
    clock()->start(nullptr);
    ASSERT_TRUE(corrected(1));
    ASSERT_EQ(clock()->getGap(), 2500);
    EXPECT_EQ(clock()->startTime(), -2500) << "nothing stored";
    EXPECT_EQ(clock()->closeTime(), -2500);
    EXPECT_LE(clock()->startTime() - clock()->serverTime(), 0) << "so no count-down shows";
    clock()->startTime(90000);
    clock()->closeTime(80000);
    EXPECT_EQ(clock()->startTime(), 87500);
    EXPECT_EQ(clock()->closeTime(), 77500);
}

TEST_F(ServerTimeManagerTest, EachCorrectionReportsTheRoundTripAndTheDeviceTime) {
    replyTo("login/time", clockReplyNow().http().gated("slow"));
    clock()->start(nullptr);
    advance(250);
    server.releaseGate("slow");
    ASSERT_TRUE(corrected(1));
    ASSERT_FALSE(GoogleManager::getInstance()->checkTimeArray().empty());
    const auto last = GoogleManager::getInstance()->checkTimeArray().back();
    EXPECT_EQ(last.gap, 250);
    EXPECT_EQ(last.clientDateTime, rt::Date::now());

    replyTo("login/time", clockReplyNow());
    advance(ServerTimeManager::check_seconds * kSecond - 250);  // ends at the check's tick
    ASSERT_TRUE(corrected(2));
    settle();
    EXPECT_EQ(checks(), 2u) << "one report per check";
    EXPECT_EQ(GoogleManager::getInstance()->checkTimeArray().back().gap, 0);
}

// The first draw of a seed, and the one after it.
struct Draw {
    int minutes;
    int seconds;
};
Draw draw() {
    using com::norrik::utils::MyRandom;
    int m = static_cast<int>(std::floor(MyRandom::randBetween(3, 5)));
    return {m, static_cast<int>(std::floor(MyRandom::randBetween(0, 59)))};
}

TEST_F(ServerTimeManagerTest, TheHourlyRefreshFiresAtTheDrawnSecondAndDrawsAgainAfterMinute5) {
    using com::norrik::utils::MyRandom;
    std::uint64_t seed = 0;
    Draw second{};
    for (std::uint64_t s = 1; s < 100000 && !seed; ++s) {
        MyRandom::seed(s);
        Draw first = draw();
        if (first.minutes == 3 && first.seconds == 58) {
            seed = s;
            second = draw();
        }
    }
    ASSERT_NE(seed, 0u) << "no seed draws 3:58 first";
    MyRandom::seed(seed);

    // The device and server clocks agree (no correction): the wall clock is 00:00:00 now.
    ASSERT_EQ(rt::Date(clock()->serverTime()).getMinutes(), 0);
    auto until = [&](double hour, double minute, double secondOfMinute) {
        advance(hour * kHour + minute * 60 * kSecond + secondOfMinute * kSecond - now());
    };
    until(0, 6, 0);
    clock()->startRotation();  // ticks from 00:06:01: past minute 5, so 3:58 is drawn at once
    until(1, 3, 57);
    EXPECT_EQ(sends("role/cd"), 0u);
    until(1, 3, 58);
    EXPECT_EQ(sends("role/cd"), 1u) << "at 01:03:58";
    until(2, second.minutes, second.seconds - 1);
    EXPECT_EQ(sends("role/cd"), 1u) << "nothing drawn before 01:06";
    until(2, second.minutes, second.seconds);
    EXPECT_EQ(sends("role/cd"), 2u) << "the second draw";
    EXPECT_TRUE(callsNamed("feedback").empty()) << "silent";
}

TEST_F(ServerTimeManagerTest, DestroyedWhileItsTimerListenersAreRegisteredLeavesNothingBehind) {
    clock()->start(nullptr);
    clock()->startRotation();
    // The shared timer outlives the client's registry here; the clock goes with the registry.
    const rt::Ref<game::utils::MyTimerManager> timers = game::utils::MyTimerManager::getInstance();
    ASSERT_TRUE(timers->hasEventListener(rt::TimerEvent::TIMER));
    rt::Singletons::reset();
    EXPECT_FALSE(timers->hasEventListenerByKey(ServerTimeManager::CHECK_KEY));
    EXPECT_FALSE(timers->hasEventListenerByKey(ServerTimeManager::ROTATION_KEY));
    EXPECT_FALSE(timers->hasEventListener(rt::TimerEvent::TIMER));
    timers->dispatchEvent(rt::make<rt::TimerEvent>(rt::TimerEvent::TIMER));  // reaches no freed listener
}

}  // namespace
