/*
 * Writes a date's local fields as English text. format() rejects null and non-finite dates, then
 * has dateText and timeText each build one part by its style; a null String from either means that
 * the part is left out, and format() joins what remains.
 */
#include "rt/DateTimeFormatter.h"

#include <cmath>
#include <string>

#include "rt/Date.h"
#include "rt/Error.h"
#include "rt/Reflection.h"
#include "rt/Value.h"

namespace rt {

RT_DEFINE_CLASS(DateTimeFormatter, "flash.globalization.DateTimeFormatter") {}

namespace {

const char16_t* const kMonths[] = {u"January", u"February", u"March",     u"April",   u"May",      u"June",
                                   u"July",    u"August",   u"September", u"October", u"November", u"December"};

String num(int n) { return numberToString(n); }
String two(int n) { return n < 10 ? String(u"0") + num(n) : num(n); }

String dateText(const Date& d, const String& style) {
    if (style == DateTimeStyle::NONE) return String();
    const int month = d.getMonth();
    if (style == DateTimeStyle::SHORT)
        return num(month + 1) + u"/" + num(d.getDate()) + u"/" + two(d.getFullYear() % 100);
    // getMonth() is 0..11 and indexes the table directly; the short form above adds 1 instead.
    String name = kMonths[month];
    if (style == DateTimeStyle::MEDIUM) name = name.substring(0, 3);
    return name + u" " + num(d.getDate()) + u", " + num(d.getFullYear());
}

String timeText(const Date& d, const String& style) {
    if (style == DateTimeStyle::NONE) return String();
    const int h = d.getHours();
    // Hours 0 and 12 both show as 12: 0:05 is "12:05 AM" and 13:05 is "1:05 PM".
    String text = num(h % 12 == 0 ? 12 : h % 12) + u":" + two(d.getMinutes());
    if (style != DateTimeStyle::SHORT) text = text + u":" + two(d.getSeconds());
    return text + (h < 12 ? u" AM" : u" PM");
}

}  // namespace

DateTimeFormatter::DateTimeFormatter(const String& requestedLocaleIDName, const String& dateStyle,
                                     const String& timeStyle)
    : locale_(requestedLocaleIDName), dateStyle_(dateStyle), timeStyle_(timeStyle) {}

String DateTimeFormatter::format(const Ref<Date>& dateTime) const {
    if (!dateTime) throwNullReference();
    // Tested before the parts are built: the fields of a NaN date read 0 and would print as a date
    // in January.
    if (!std::isfinite(dateTime->getTime())) return u"Invalid Date";
    String date = dateText(*dateTime, dateStyle_);
    String time = timeText(*dateTime, timeStyle_);
    // With both parts left out the result is a non-null String.
    if (date.isNull()) return time.isNull() ? String(u"") : time;
    if (time.isNull()) return date;
    return date + u" " + time;
}

}  // namespace rt
