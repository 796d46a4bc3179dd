/*
 * Checks Date against known instants: splitting epoch milliseconds into local and UTC fields,
 * building times from local fields, text output, invalid times, setters and the replaceable clock.
 * Each test starts in UTC, and some switch TZ partway to read the same instant under another
 * offset. The zone belongs to the whole process, so the fixture saves it first and restores it
 * last.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "rt/Date.h"
#include "rt/Reflection.h"
#include "rt/Singletons.h"

namespace {

using rt::Date;

// Runs each test in a fixed time zone and puts the process's own zone back afterwards.
class DateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied into a string because the setenv call that follows may overwrite what getenv
        // returned. saved_ stays empty when TZ was unset, so TearDown can tell that from a TZ
        // holding empty text.
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
        useZone("UTC");
    }
    void TearDown() override {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    // tzset makes the C library read TZ again. POSIX zone strings count hours west of UTC as
    // positive, so XST-8 is UTC+8 and XST+5:30 is UTC-5:30.
    static void useZone(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }

private:
    std::optional<std::string> saved_;
};

constexpr double kDec19 = 1797647872000.0;  // Sat Dec 19 02:37:52 2026 UTC

TEST_F(DateTest, LocalAndUtcFieldsFromEpochMilliseconds) {
    Date d(kDec19 + 345);
    EXPECT_EQ(d.getFullYear(), 2026);
    EXPECT_EQ(d.getMonth(), 11);
    EXPECT_EQ(d.getDate(), 19);
    EXPECT_EQ(d.getDay(), 6);
    EXPECT_EQ(d.getHours(), 2);
    EXPECT_EQ(d.getMinutes(), 37);
    EXPECT_EQ(d.getSeconds(), 52);
    EXPECT_EQ(d.getMilliseconds(), 345);
    EXPECT_EQ(d.getTimezoneOffset(), 0);

    // Negative times must round down, not towards zero: -1 ms is second -1 plus 999 ms, hence
    // 23:59:59.999.
    Date before(-1);  // one millisecond before the epoch
    EXPECT_EQ(before.getFullYear(), 1969);
    EXPECT_EQ(before.getMonth(), 11);
    EXPECT_EQ(before.getDate(), 31);
    EXPECT_EQ(before.getSeconds(), 59);
    EXPECT_EQ(before.getMilliseconds(), 999);

    useZone("XST-8");  // eight hours east
    // d was built under UTC yet now reads 2 + 8 = 10, because local fields follow the zone in
    // force when they are read. The offset is UTC minus local time in minutes, so east is
    // negative.
    EXPECT_EQ(d.getHours(), 10);
    EXPECT_EQ(d.getUTCHours(), 2);
    EXPECT_EQ(d.getTimezoneOffset(), -480);
    const Date evening(kDec19 + 14 * 3600000.0);  // 16:37 UTC is past midnight here
    EXPECT_EQ(evening.getDate(), 20);
    EXPECT_EQ(evening.getDay(), 0);
    EXPECT_EQ(evening.getUTCDate(), 19);
    EXPECT_EQ(evening.getUTCDay(), 6);
    EXPECT_EQ(evening.getUTCFullYear(), 2026);
    EXPECT_EQ(evening.getUTCMonth(), 11);
    EXPECT_EQ(evening.getUTCMinutes(), 37);
    EXPECT_EQ(evening.getUTCSeconds(), 52);
}

// Months carry into years by rounding down: 25 is two years and month 1, so February 2028, and -1
// is December 2025. Days then count on from the first of that month, so 30 February 2026 is two
// days past the 28th, 2 March.
TEST_F(DateTest, LocalFieldsOverflowIntoTheNextField) {
    struct Case {
        double y, m, d, h, mi;
        int wantY, wantM, wantD, wantH, wantMi;
    } cases[] = {
        {2026, 11, 19, 2, 37, 2026, 11, 19, 2, 37},
        {2026, 12, 1, 0, 0, 2027, 0, 1, 0, 0},     // month 12 is January of the next year
        {2026, 25, 1, 0, 0, 2028, 1, 1, 0, 0},
        {2026, -1, 1, 0, 0, 2025, 11, 1, 0, 0},
        {2026, 1, 30, 0, 0, 2026, 2, 2, 0, 0},     // 30 February
        {2024, 1, 30, 0, 0, 2024, 2, 1, 0, 0},     // in a leap year
        {2026, 0, 0, 0, 0, 2025, 11, 31, 0, 0},    // day 0 is the last of the month before
        {2026, 11, 31, 24, 0, 2027, 0, 1, 0, 0},
        {2026, 0, 1, -1, 0, 2025, 11, 31, 23, 0},
        {2026, 0, 1, 0, 90, 2026, 0, 1, 1, 30},
        {2026.7, 0.9, 1.9, 0, 0, 2026, 0, 1, 0, 0}, // fractions are cut off
    };
    for (const auto& c : cases) {
        Date d(c.y, c.m, c.d, c.h, c.mi);
        EXPECT_EQ(d.getFullYear(), c.wantY) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(d.getMonth(), c.wantM) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(d.getDate(), c.wantD) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(d.getHours(), c.wantH) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(d.getMinutes(), c.wantMi) << c.y << "-" << c.m << "-" << c.d;
    }
    EXPECT_EQ(Date(2026, 11, 19, 2, 37, 52, 0).getTime(), kDec19);
    EXPECT_EQ(Date(1970, 0, 1, 0, 0, 0, 1500).getTime(), 1500);
}

TEST_F(DateTest, LocalFieldsAreReadInTheLocalZone) {
    useZone("XST-8");
    Date d(2026, 11, 19, 10, 37, 52);
    EXPECT_EQ(d.getTime(), kDec19);
}

TEST_F(DateTest, ToStringHasThePlatformLayout) {
    EXPECT_EQ(Date(kDec19).toString().toUtf8(), "Sat Dec 19 02:37:52 GMT+0000 2026");
    EXPECT_EQ(Date(0).toString().toUtf8(), "Thu Jan 1 00:00:00 GMT+0000 1970");
    useZone("XST-8");
    EXPECT_EQ(Date(kDec19).toString().toUtf8(), "Sat Dec 19 10:37:52 GMT+0800 2026");
    useZone("XST+5:30");
    EXPECT_EQ(Date(kDec19).toString().toUtf8(), "Fri Dec 18 21:07:52 GMT-0530 2026");
}

// An invalid time reads 0 from the integer fields but NaN from the offset. The finite inputs fail
// by range: 1e300 ms and the year 1e9 both lie beyond the 8.64e15 ms that ECMAScript dates allow.
TEST_F(DateTest, InvalidDates) {
    for (const Date& d : {Date(NAN), Date(1e300), Date(-INFINITY), Date(2026, NAN), Date(1e9, 0)}) {
        EXPECT_EQ(d.toString().toUtf8(), "Invalid Date");
        EXPECT_EQ(d.getFullYear(), 0);
        EXPECT_EQ(d.getUTCDate(), 0);
        EXPECT_TRUE(std::isnan(d.getTimezoneOffset()));
    }
    Date d(NAN);
    // A day alone cannot repair a NaN time, as there is no year or month to keep; setFullYear with
    // all three values supplies a whole date and makes the object valid again.
    d.setDate(3);
    EXPECT_TRUE(std::isnan(d.getTime()));
    d.setFullYear(2026, 0, 2);
    EXPECT_EQ(d.getDate(), 2);
}

TEST_F(DateTest, SettersKeepTheOtherFieldsAndNormalise) {
    Date d(2026, 11, 19, 2, 37, 52, 345);
    d.setDate(32);
    EXPECT_EQ(d.getFullYear(), 2027);
    EXPECT_EQ(d.getMonth(), 0);
    EXPECT_EQ(d.getDate(), 1);
    EXPECT_EQ(d.getHours(), 2);
    EXPECT_EQ(d.getMilliseconds(), 345);
    d.setHours(25, 0, 0, 0);
    EXPECT_EQ(d.getDate(), 2);
    EXPECT_EQ(d.getHours(), 1);
    // Year, month and day are set together, so 29 February is judged against leap year 2024 and
    // not against 2027, where it would become 1 March.
    d.setFullYear(2024, 1, 29);
    EXPECT_EQ(d.getMonth(), 1);
    EXPECT_EQ(d.getDate(), 29);
    EXPECT_EQ(d.getHours(), 1);
}

double fixedNow() { return kDec19; }

TEST_F(DateTest, NowComesFromASettableSourceThatEachTestStartsWithout) {
    Date::setNowSource(&fixedNow);
    EXPECT_EQ(Date::now(), kDec19);
    EXPECT_EQ(Date().getTime(), kDec19);
    // The reset also drops the clock source set above. 1.7e12 ms falls in November 2023, a lower
    // bound that a correctly set system clock passes.
    rt::Singletons::reset();
    EXPECT_GT(Date::now(), 1.7e12);  // the system clock again
    EXPECT_NE(Date::now(), kDec19);
}

TEST_F(DateTest, IsRegisteredByName) {
    auto o = rt::ClassRegistry::create(u"Date");
    ASSERT_TRUE(rt::is<Date>(o));
    EXPECT_EQ(Date::staticClassInfo().name().toUtf8(), "Date");
}

}  // namespace
