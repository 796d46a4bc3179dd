#pragma once
// Duration texts with configurable unit words, the clock texts of the chat lines and tool bars,
// and the Chinese weekday label. Static operations only.
#include <cstdint>

#include "rt/Forward.h"
#include "rt/Value.h"

namespace com::norrik::utils {

class MyDateFormat {
public:
    // Hours (never padded, left out when 0), minutes and seconds each followed by its unit.
    // Padded: 5 -> "05", 65 -> "01:05", 3725 -> "1:02:05". Unpadded: only the non-zero parts.
    static rt::String getTimeStringBySecond(std::int32_t seconds, const rt::String& hourStr = u":",
                                            const rt::String& minuteStr = u":",
                                            const rt::String& secondStr = u"", bool isAddZero = true);
    // Hours and minutes (seconds dropped): 3725 -> "1小时02分"; under a minute -> "".
    static rt::String getTimeStringByMinute(std::int32_t seconds, const rt::String& hourStr = u"小时",
                                            const rt::String& minuteStr = u"分", bool isAddZero = true);
    // Days with dayStr, then getTimeStringBySecond (padded) of the rest.
    static rt::String getTimeStringBySecondWithDay(std::int32_t seconds, const rt::String& dayStr = u"天",
                                                   const rt::String& hourStr = u"小时",
                                                   const rt::String& minuteStr = u"分",
                                                   const rt::String& secondStr = u"秒");
    // Days with dayStr, then getTimeStringByMinute (padded) of the rest.
    static rt::String getTimeStringByMinuteWithDay(std::int32_t seconds, const rt::String& dayStr = u"天",
                                                   const rt::String& hourStr = u"小时",
                                                   const rt::String& minuteStr = u"分");
    // Above one day: the whole days and "天"; otherwise the clock text of the rounded seconds.
    static rt::String getTimeStringByMillisecond(double millisecond);
    // Local time of day, "HH:MM:SS". A null date is the null-reference error.
    static rt::String getDateStringByTime(const rt::Ref<rt::Date>& date);
    // "HH:MM:SS MM/DD" in local time. A null date is the null-reference error.
    static rt::String getDateStringByDate2(const rt::Ref<rt::Date>& date);
    // The locale date text: the runtime's date formatter for "en-US" with the long date and
    // time styles ("July 7, 2014 4:00:00 PM"), in local time. A null date is the
    // null-reference error.
    static rt::String getDateStringByDate(const rt::Ref<rt::Date>& date);
    // "星期日" … "星期六" for a date (its local weekday) or a whole number 0..6; a null text
    // for any other value, an invalid date included.
    static rt::String getChineseWeekLable(const rt::Value& value);

private:
    static rt::String two(std::int32_t n);
};

}  // namespace com::norrik::utils
