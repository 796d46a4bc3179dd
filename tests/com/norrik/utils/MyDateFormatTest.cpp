/*
 * Pins down the text that durations, dates and numbers turn into. Durations are split into days,
 * hours, minutes and seconds, with separate rules for padding and for leaving out empty leading
 * parts. Weekday labels accept a date or an index, and the number checks cover rounding, grouping,
 * padding and full-width digits. The expected strings are exact, so a changed default unit or
 * separator shows up here.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "com/norrik/utils/MyDateFormat.h"
#include "com/norrik/utils/MyNumber.h"
#include "rt/Date.h"
#include "rt/Error.h"

namespace {

using com::norrik::utils::MyDateFormat;
using com::norrik::utils::MyNumber;
using rt::String;

TEST(MyDateFormat, SecondsText) {
    struct Case { std::int32_t s; bool pad; const char16_t* out; };
    // 3725 is 1 * 3600 + 2 * 60 + 5: with padding, minutes and seconds get two digits but the hour
    // does not. Without padding a zero part vanishes, so 3600 leaves just "1:" and 0 leaves
    // nothing.
    const Case cases[] = {
        {5, true, u"05"},        {65, true, u"01:05"},     {3725, true, u"1:02:05"},
        {36000, true, u"10:00:00"}, {0, true, u"00"},      {3725, false, u"1:2:5"},
        {0, false, u""},         {3600, false, u"1:"},     {60, true, u"01:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(MyDateFormat::getTimeStringBySecond(c.s, u":", u":", u"", c.pad), String(c.out));
        // Padded rows run again with the arguments left out, which ties the defaults to colons, no
        // trailing unit and padding on.
        if (c.pad) {
            EXPECT_EQ(MyDateFormat::getTimeStringBySecond(c.s), String(c.out));  // the default units
        }
    }
}

TEST(MyDateFormat, UnitWordsAndDays) {
    EXPECT_EQ(MyDateFormat::getTimeStringByMinute(3725), String(u"1小时02分"));
    // Seconds are dropped, not rounded up, so 59 of them leave no minute to show.
    EXPECT_EQ(MyDateFormat::getTimeStringByMinute(59), String(u""));
    EXPECT_EQ(MyDateFormat::getTimeStringByMinute(3725, u"h", u"m", false), String(u"1h2m"));
    // 90061 = 86400 + 3600 + 60 + 1, one of each unit; only minutes and seconds are padded.
    EXPECT_EQ(MyDateFormat::getTimeStringBySecondWithDay(90061), String(u"1天1小时01分01秒"));
    EXPECT_EQ(MyDateFormat::getTimeStringByMinuteWithDay(90061), String(u"1天1小时01分"));
    EXPECT_EQ(MyDateFormat::getTimeStringBySecondWithDay(61), String(u"01分01秒"));
    // Two and a half days show whole days only, while 65400 ms falls back to the clock form with
    // the 0.4 s cut off.
    EXPECT_EQ(MyDateFormat::getTimeStringByMillisecond(2.5 * 86400000), String(u"2天"));
    EXPECT_EQ(MyDateFormat::getTimeStringByMillisecond(65400), String(u"01:05"));
}

TEST(MyDateFormat, ClockOfDateAndWeekdays) {
    // Months count from 0, so 6 is July and the date prints as 07/14.
    auto date = rt::make<rt::Date>(2024, 6, 14, 9, 5, 30);  // local time, a Sunday
    EXPECT_EQ(MyDateFormat::getDateStringByTime(date), String(u"09:05:30"));
    EXPECT_EQ(MyDateFormat::getDateStringByDate2(date), String(u"09:05:30 07/14"));
    EXPECT_EQ(MyDateFormat::getChineseWeekLable(rt::Value(date)), String(u"星期日"));
    EXPECT_EQ(MyDateFormat::getChineseWeekLable(rt::Value(rt::make<rt::Date>(2024, 6, 19))), String(u"星期五"));
    const char16_t* labels[] = {u"星期日", u"星期一", u"星期二", u"星期三", u"星期四", u"星期五", u"星期六"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(MyDateFormat::getChineseWeekLable(rt::Value(i)), String(labels[i]));
    // Only whole numbers from 0 to 6 or a valid date have a label; even the text u"1" is not
    // converted.
    for (const rt::Value& v : {rt::Value(7), rt::Value(1.5), rt::Value(-1), rt::Value(u"1"), rt::Value(rt::null),
                               rt::Value(), rt::Value(rt::make<rt::Date>(NAN))})
        EXPECT_TRUE(MyDateFormat::getChineseWeekLable(v).isNull());
    EXPECT_THROW(MyDateFormat::getDateStringByTime(nullptr), rt::TypeError);
}

TEST(MyNumber, Rounding) {
    EXPECT_DOUBLE_EQ(MyNumber::RoundNum(2.5, 0), 3);
    // Halves go towards positive infinity, so -2.5 becomes -2 and not -3.
    EXPECT_DOUBLE_EQ(MyNumber::RoundNum(-2.5, 0), -2);
    EXPECT_DOUBLE_EQ(MyNumber::RoundNum(1.2345, 2), 1.23);
    EXPECT_DOUBLE_EQ(MyNumber::RoundNum(3.75, 1), 3.8);
    // 1.15 * 100 is slightly below 115 in binary floating point, so flooring gives 114 and then
    // 1.14.
    EXPECT_DOUBLE_EQ(MyNumber::myFloor(1.15, 2), 1.14);
    EXPECT_DOUBLE_EQ(MyNumber::myFloor(1.99), 1.9);
    EXPECT_DOUBLE_EQ(MyNumber::RoundPercent(0.12345), 12.34);
}

TEST(MyNumber, SeparatorsPaddingAndFullWidthDigits) {
    // The fraction is cut, not rounded, before grouping.
    EXPECT_EQ(MyNumber::addNumberSeparator(1234567.89), String(u"1,234,567"));
    EXPECT_EQ(MyNumber::addNumberSeparator(-1000), String(u"-1,000"));
    EXPECT_EQ(MyNumber::addNumberSeparator(999.9), String(u"999"));
    EXPECT_EQ(MyNumber::addNumberSeparator(1e6 + 5), String(u"1,000,005"));
    EXPECT_EQ(MyNumber::addNumberSeparator(INFINITY), String(u"Infinity"));  // no groups to split off
    EXPECT_EQ(MyNumber::addNumberSeparator(-INFINITY), String(u"-Infinity"));
    EXPECT_EQ(MyNumber::fillZeros(u"7", 3), String(u"007"));
    EXPECT_EQ(MyNumber::fillZeros(u"1234", 3), String(u"1234"));
    // The pad is added whole until the length is reached: ab7 has 3 characters, so another ab
    // makes 5, past the requested 4.
    EXPECT_EQ(MyNumber::fillZeros(u"7", 4, u"ab"), String(u"abab7"));
    EXPECT_EQ(MyNumber::fillZeros(u"7", 5, u""), String(u"7"));  // an empty pad cannot grow the text
    EXPECT_EQ(MyNumber::changeFullNumberToNumer(u"１２３a"), String(u"123a"));
    EXPECT_EQ(MyNumber::changeFullNumberToNumer(u"０９９"), String(u"099"));
    EXPECT_THROW(MyNumber::changeFullNumberToNumer(String()), rt::TypeError);
}

}  // namespace
