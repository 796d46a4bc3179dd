/*
 * Turns a length of time into text by peeling off days, hours and minutes with floor and joining
 * the parts with the caller's unit words. The day variants strip whole days and hand the rest to
 * the padded formatters; the millisecond variant rounds to seconds first. The date functions read
 * fields of a Date instead, and the weekday label takes either a Date or a number. No call leaves
 * state behind for the next.
 */
#include "com/norrik/utils/MyDateFormat.h"

#include <cmath>

#include "com/norrik/utils/MyString.h"
#include "rt/Date.h"
#include "rt/DateTimeFormatter.h"

namespace com::norrik::utils {

namespace {
rt::String num(std::int32_t n) { return rt::numberToString(n); }
}  // namespace

// Expects a non-negative number, since the comparison with 10 alone decides on the zero: 7 gives
// "07", 12 stays "12".
rt::String MyDateFormat::two(std::int32_t n) {
    return n < 10 ? rt::String(u"0") + num(n) : num(n);
}

rt::String MyDateFormat::getTimeStringBySecond(std::int32_t seconds, const rt::String& hourStr,
                                               const rt::String& minuteStr, const rt::String& secondStr,
                                               bool isAddZero) {
    // For 3725: H = 1, M = floor(125 / 60) = 2, S = 3725 - (120 + 3600) = 5.
    double s = seconds;
    double H = std::floor(s / 3600);
    double M = std::floor((s - H * 3600) / 60);
    double S = s - (M * 60 + H * 3600);
    auto text = [&](double v) { return isAddZero ? two(static_cast<std::int32_t>(v)) : rt::numberToString(v); };
    rt::String hour = H > 0 ? rt::numberToString(H) + hourStr : rt::String(u"");
    rt::String minute = text(M) + minuteStr;
    rt::String second = text(S) + secondStr;
    if (isAddZero) {
        // Hours and minutes go only when both are zero, so 45 gives "45", but 3605 keeps its "00"
        // minutes and gives "1:00:05".
        if (H < 1 && M < 1) hour = minute = u"";
        return hour + minute + second;
    }
    // Here each zero part is left out on its own: 3605 with units "h", "m", "s" gives "1h5s", and
    // 0 gives an empty text.
    rt::String out = u"";
    if (H > 0) out += hour;
    if (M > 0) out += minute;
    if (S > 0) out += second;
    return out;
}

rt::String MyDateFormat::getTimeStringByMinute(std::int32_t seconds, const rt::String& hourStr,
                                               const rt::String& minuteStr, bool isAddZero) {
    double s = seconds;
    double H = std::floor(s / 3600);
    double M = std::floor((s - H * 3600) / 60);
    rt::String hour = H > 0 ? rt::numberToString(H) + hourStr : rt::String(u"");
    rt::String minute = (isAddZero ? two(static_cast<std::int32_t>(M)) : rt::numberToString(M)) + minuteStr;
    if (isAddZero) {
        // 59 gives an empty text, while 3600 gives "1小时00分".
        if (H < 1 && M < 1) return u"";
        return hour + minute;
    }
    rt::String out = u"";
    if (H > 0) out += hour;
    if (M > 0) out += minute;
    return out;
}

rt::String MyDateFormat::getTimeStringBySecondWithDay(std::int32_t seconds, const rt::String& dayStr,
                                                      const rt::String& hourStr, const rt::String& minuteStr,
                                                      const rt::String& secondStr) {
    double D = std::floor(static_cast<double>(seconds) / 86400);
    // The rest is below one day, so hours stay under 24: 90061 gives D = 1 and rest 3661, hence
    // "1天1小时01分01秒". Exactly 86400 gives "1天00秒".
    auto rest = static_cast<std::int32_t>(seconds - D * 86400);
    rt::String text = getTimeStringBySecond(rest, hourStr, minuteStr, secondStr, true);
    return D > 0 ? rt::numberToString(D) + dayStr + text : text;
}

rt::String MyDateFormat::getTimeStringByMinuteWithDay(std::int32_t seconds, const rt::String& dayStr,
                                                      const rt::String& hourStr, const rt::String& minuteStr) {
    double D = std::floor(static_cast<double>(seconds) / 86400);
    auto rest = static_cast<std::int32_t>(seconds - D * 86400);
    // A rest under one minute comes back empty, so 86400 gives just "1天".
    rt::String text = getTimeStringByMinute(rest, hourStr, minuteStr, true);
    return D > 0 ? rt::numberToString(D) + dayStr + text : text;
}

rt::String MyDateFormat::getTimeStringByMillisecond(double millisecond) {
    double days = millisecond / 1000 / 24 / 3600;
    // The comparison is strict: exactly 86400000 ms is still shown as a clock text, "24:00:00",
    // and a day and a half as "1天".
    if (days > 1) return rt::numberToString(std::floor(days)) + u"天";
    return getTimeStringBySecond(rt::toInt32(rt::jsRound(millisecond / 1000)), u":", u":", u"", true);
}

rt::String MyDateFormat::getDateStringByTime(const rt::Ref<rt::Date>& date) {
    return MyString::addZero(2, date->getHours()) + u":" + MyString::addZero(2, date->getMinutes()) + u":" +
           MyString::addZero(2, date->getSeconds());
}

rt::String MyDateFormat::getDateStringByDate2(const rt::Ref<rt::Date>& date) {
    // getMonth counts from 0, hence the + 1.
    return getDateStringByTime(date) + u" " + MyString::addZero(2, date->getMonth() + 1) + u"/" +
           MyString::addZero(2, date->getDate());
}

rt::String MyDateFormat::getChineseWeekLable(const rt::Value& value) {
    // Starts with Sunday to match getDay, which numbers Sunday as 0.
    static const char16_t* const kLabels[] = {u"星期日", u"星期一", u"星期二", u"星期三",
                                              u"星期四", u"星期五", u"星期六"};
    if (auto d = value.as<rt::Date>()) {
        // An invalid date has no weekday.
        if (std::isnan(d->getTime())) return rt::String();
        return kLabels[d->getDay()];
    }
    if (value.isNumber()) {
        double n = value.asNumber();
        // Guards the array index: 7, -1, 2.5 and NaN all fail here and end in the null text.
        if (n >= 0 && n <= 6 && n == std::floor(n)) return kLabels[static_cast<int>(n)];
    }
    return rt::String();
}

rt::String MyDateFormat::getDateStringByDate(const rt::Ref<rt::Date>& date) {
    return rt::DateTimeFormatter(u"en-US", rt::DateTimeStyle::LONG, rt::DateTimeStyle::LONG).format(date);
}

}  // namespace com::norrik::utils
