/*
 * Holds a date as one count of epoch milliseconds and works out its fields on demand. Readers
 * split the count with localtime_r or gmtime_r. The field setters split it the same way, replace
 * some local fields, add them up again in fieldsToMs and let localToUtc find the zone offset
 * through mktime. NaN stands for an invalid date and passes through these steps unchanged. The
 * clock source is a single variable shared by all dates.
 */
#include "rt/Date.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>

#include "rt/Reflection.h"
#include "rt/Singletons.h"

namespace rt {

RT_DEFINE_CLASS(Date, "Date") { c.constructible(); }

const ClassInfo& Date::classInfo() const { return staticClassInfo(); }

namespace {

constexpr double kMsPerDay = 86400000.0;
constexpr double kMaxTime = 8.64e15;  // the largest time a date can hold, either side of 1970

// Null selects the system clock; now() looks at it on each call.
double (*nowSource)() = nullptr;

double systemNow() {
    using namespace std::chrono;
    return static_cast<double>(
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

double timeClip(double t) {
    if (!std::isfinite(t) || std::fabs(t) > kMaxTime) return NAN;
    return std::trunc(t) + 0.0;  // + 0.0 turns -0 into +0
}

// Days from 1970-01-01 to the given civil date (proleptic Gregorian; month 1..12).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last: January and February belong to
    // the year before.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. The - 399 makes the division round down for negative
    // years: -1 gives era -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year with March 1 as 0; January 1 gives (153 * 10 + 2) / 5 + 0 = 306. Adding -3
    // to an unsigned month wraps round to the right value.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the number of days from 0000-03-01 to 1970-01-01, so the epoch day itself comes
    // out as 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The fields as one count of milliseconds on a clock without time zone (month 0..11; every
// field may overflow into the next one); NaN when a field is not finite or the result is too
// far out.
double fieldsToMs(double y, double mo, double d, double h, double mi, double s, double ms) {
    for (double f : {y, mo, d, h, mi, s, ms})
        if (!std::isfinite(f)) return NAN;
    y = std::trunc(y);
    mo = std::trunc(mo);
    // Floor carries whole years in both directions: month 14 is month 2 of the next year, month -1
    // is month 11 of the year before.
    double ym = y + std::floor(mo / 12);
    double mn = mo - 12 * std::floor(mo / 12);
    // Checked before the cast to an integer, which is undefined for a double that does not fit.
    if (std::fabs(ym) > 400000) return NAN;
    // The calendar is asked for the first of the month only and the day is added as a plain count,
    // so day 0 is the last day of the month before and January 32 is February 1.
    double days = static_cast<double>(daysFromCivil(static_cast<std::int64_t>(ym),
                                                    static_cast<unsigned>(mn) + 1, 1)) +
                  std::trunc(d) - 1;
    double t = days * kMsPerDay + std::trunc(h) * 3600000.0 + std::trunc(mi) * 60000.0 +
               std::trunc(s) * 1000.0 + std::trunc(ms);
    // The value is still local, so two days of slack are left for the zone shift; timeClip makes
    // the exact cut in localToUtc.
    if (!std::isfinite(t) || std::fabs(t) > kMaxTime + 2 * kMsPerDay) return NAN;
    return t;
}

// Local fields (as a zone-free millisecond count) to the epoch time.
double localToUtc(double local) {
    if (std::isnan(local)) return NAN;
    // Floor, not truncation, keeps the rest in 0..999 before 1970 too: -1 ms gives second -1 and
    // rest 999.
    double secs = std::floor(local / 1000);
    double rest = local - secs * 1000;
    std::time_t st = static_cast<std::time_t>(secs);
    std::tm tm{};
    // Used just to split the zone-free count into fields; mktime then reads the same fields as
    // local time.
    if (!gmtime_r(&st, &tm)) return NAN;
    // gmtime_r leaves 0 here, which would claim standard time; -1 lets mktime decide whether
    // daylight saving applies.
    tm.tm_isdst = -1;
    errno = 0;
    std::time_t t = std::mktime(&tm);
    // -1 is also the valid second before the epoch, so it counts as a failure only when errno was
    // set; hence the reset above.
    if (t == static_cast<std::time_t>(-1) && errno != 0) return NAN;
    return timeClip(static_cast<double>(t) * 1000 + rest);
}

// The broken-down time of t (local or UTC) and its millisecond part; false for an invalid date.
bool breakDown(double t, bool local, std::tm& tm, int& msPart) {
    // Keeps the cast to time_t below in range, as times given to the constructor or setTime are
    // not clipped.
    if (!std::isfinite(t) || std::fabs(t) > kMaxTime) return false;
    double secs = std::floor(t / 1000);
    msPart = static_cast<int>(t - secs * 1000);
    std::time_t st = static_cast<std::time_t>(secs);
    return local ? localtime_r(&st, &tm) != nullptr : gmtime_r(&st, &tm) != nullptr;
}

struct Fields {
    std::tm tm{};
    int ms = 0;
    bool valid = false;
};

Fields localFields(double t) {
    Fields f;
    f.valid = breakDown(t, true, f.tm, f.ms);
    return f;
}

Fields utcFields(double t) {
    Fields f;
    f.valid = breakDown(t, false, f.tm, f.ms);
    return f;
}

constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

Date::Date() : time_(timeClip(now())) {}

Date::Date(double year, double month, double day, double hours, double minutes, double seconds,
           double ms)
    : time_(localToUtc(fieldsToMs(year, month, day, hours, minutes, seconds, ms))) {}

double Date::now() { return nowSource ? nowSource() : systemNow(); }

// Null goes back to the system clock at once and registers no reset.
void Date::setNowSource(double (*source)()) {
    nowSource = source;
    // Every test starts from the system clock again.
    if (source) Singletons::onReset([] { nowSource = nullptr; });
}

// "Sat Dec 19 02:37:52 GMT+0000 2026"
String Date::toString() const {
    Fields f = localFields(time_);
    if (!f.valid) return u"Invalid Date";
    // tm_gmtoff is in seconds east of UTC. The sign is split off before dividing, so -12600
    // becomes 210 minutes and prints as -0330.
    long off = f.tm.tm_gmtoff / 60;
    char sign = off < 0 ? '-' : '+';
    if (off < 0) off = -off;
    char buf[80];
    std::snprintf(buf, sizeof buf, "%s %s %d %02d:%02d:%02d GMT%c%02ld%02ld %d", kDays[f.tm.tm_wday],
                  kMonths[f.tm.tm_mon], f.tm.tm_mday, f.tm.tm_hour, f.tm.tm_min, f.tm.tm_sec, sign,
                  off / 60, off % 60, f.tm.tm_year + 1900);
    return String::fromUtf8(buf);
}

// An invalid date reads 0 in every field.
int Date::getFullYear() const { Fields f = localFields(time_); return f.valid ? f.tm.tm_year + 1900 : 0; }
int Date::getMonth() const { Fields f = localFields(time_); return f.valid ? f.tm.tm_mon : 0; }
int Date::getDate() const { Fields f = localFields(time_); return f.valid ? f.tm.tm_mday : 0; }
int Date::getDay() const { Fields f = localFields(time_); return f.valid ? f.tm.tm_wday : 0; }
int Date::getHours() const { Fields f = localFields(time_); return f.valid ? f.tm.tm_hour : 0; }
int Date::getMinutes() const { Fields f = localFields(time_); return f.valid ? f.tm.tm_min : 0; }
int Date::getSeconds() const { Fields f = localFields(time_); return f.valid ? f.tm.tm_sec : 0; }
int Date::getMilliseconds() const { Fields f = localFields(time_); return f.valid ? f.ms : 0; }

double Date::getTimezoneOffset() const {
    // The sign is turned round: one hour east of UTC, tm_gmtoff 3600, gives -60. An invalid date
    // gives NaN here, not 0.
    Fields f = localFields(time_);
    return f.valid ? static_cast<double>(-f.tm.tm_gmtoff) / 60 : NAN;
}

int Date::getUTCFullYear() const { Fields f = utcFields(time_); return f.valid ? f.tm.tm_year + 1900 : 0; }
int Date::getUTCMonth() const { Fields f = utcFields(time_); return f.valid ? f.tm.tm_mon : 0; }
int Date::getUTCDate() const { Fields f = utcFields(time_); return f.valid ? f.tm.tm_mday : 0; }
int Date::getUTCDay() const { Fields f = utcFields(time_); return f.valid ? f.tm.tm_wday : 0; }
int Date::getUTCHours() const { Fields f = utcFields(time_); return f.valid ? f.tm.tm_hour : 0; }
int Date::getUTCMinutes() const { Fields f = utcFields(time_); return f.valid ? f.tm.tm_min : 0; }
int Date::getUTCSeconds() const { Fields f = utcFields(time_); return f.valid ? f.tm.tm_sec : 0; }

// setFullYear on an invalid date starts from 1970-01-01 00:00 local; the other setters leave an
// invalid date invalid.
void Date::setFullYear(double y, double m, double d) {
    Fields f = localFields(time_);
    if (!f.valid) {
        time_ = localToUtc(fieldsToMs(y, m, d, 0, 0, 0, 0));
        return;
    }
    // The local time of day is kept. A day the month lacks runs on: February 29 in 2023 becomes
    // March 1. A NaN argument makes the date invalid.
    time_ = localToUtc(fieldsToMs(y, m, d, f.tm.tm_hour, f.tm.tm_min, f.tm.tm_sec, f.ms));
}

void Date::setHours(double h, double mi, double s, double ms) {
    Fields f = localFields(time_);
    if (!f.valid) return;
    // Hours past 23 run into the next day: 25 is 1:00 on the day after.
    time_ = localToUtc(fieldsToMs(f.tm.tm_year + 1900, f.tm.tm_mon, f.tm.tm_mday, h, mi, s, ms));
}

void Date::setDate(double d) {
    Fields f = localFields(time_);
    if (!f.valid) return;
    // Day 0 selects the last day of the previous month, through the overflow in fieldsToMs.
    time_ = localToUtc(fieldsToMs(f.tm.tm_year + 1900, f.tm.tm_mon, d, f.tm.tm_hour, f.tm.tm_min,
                                  f.tm.tm_sec, f.ms));
}

}  // namespace rt
