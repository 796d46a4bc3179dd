/*
 * Checks the texts that GameFormat and TimeUtil build from seconds, minutes, milliseconds, large
 * numbers, dates and map points. The fixture installs a fake language table before each test,
 * because unit words such as 万 are looked up there by text id and then joined to the computed
 * number. Most tests are tables of inputs around a boundary, where the format changes from one
 * value to the next. The last test takes a text out of the table, and then the table itself, to
 * pin what the number is joined to in each case.
 */
#include <gtest/gtest.h>

#include "game/utils/GameFormat.h"
#include "game/utils/TimeUtil.h"
#include "com/norrik/utils/MyDateFormat.h"
#include "rt/Date.h"
#include "rt/Error.h"
#include "support/DeviceZone.h"
#include "game/utils/FakeLanguage.h"

namespace {

using game::utils::GameFormat;
using game::utils::TimeUtil;
using rt::String;

class GameFormatTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::FakeLanguage::install(); }
};

TEST_F(GameFormatTest, ClockTextOfSeconds) {
    struct Case { std::int32_t seconds; const char16_t* out; };
    // The hour field appears at 3600 and the day prefix at 86400; below an hour only minutes and
    // seconds are shown. 360000 is 4 days (345600) plus 14400 seconds, so "4天04:00:00". A negative
    // count reads as zero.
    const Case cases[] = {
        {-5, u"00:00"},         {0, u"00:00"},          {59, u"00:59"},
        {61, u"01:01"},         {3599, u"59:59"},       {3600, u"01:00:00"},
        {86399, u"23:59:59"},   {86400, u"1天00:00:00"}, {86400 + 3661, u"1天01:01:01"},
        {360000, u"4天04:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(GameFormat::getTimeStringBySecond(c.seconds), String(c.out));
        // conversion takes milliseconds by default, hence the factor 1000. The negative case is
        // checked for GameFormat alone.
        if (c.seconds >= 0) {
            EXPECT_EQ(TimeUtil::conversion(c.seconds * 1000.0), String(c.out));
        }
    }
}

TEST_F(GameFormatTest, ConversionUnitsAndPrecisions) {
    EXPECT_EQ(TimeUtil::conversion(3725, u"s", 2), String(u"1时:2分:5秒"));
    EXPECT_EQ(TimeUtil::conversion(45, u"s", 2), String(u"45秒"));
    // With unit "m" the input counts minutes, so 2 gives "02:00" and not two seconds.
    EXPECT_EQ(TimeUtil::conversion(2, u"m", 1), String(u"02:00"));
    // 90061 is 86400 + 3600 + 60 + 1. Once there is a day, the hour is written as "01:" instead of
    // with its unit word, while minutes and seconds keep theirs.
    EXPECT_EQ(TimeUtil::conversion(90061, u"s", 2), String(u"1天01:1分:1秒"));
    // Precision 3 drops minutes and seconds, so the text ends at the hour's colon, and 30 seconds
    // leave nothing to show.
    EXPECT_EQ(TimeUtil::conversion(90061, u"s", 3), String(u"1天01:"));
    EXPECT_EQ(TimeUtil::conversion(30, u"s", 3), String(u""));
}

TEST_F(GameFormatTest, Check10AndMinutesText) {
    EXPECT_EQ(TimeUtil::check10(5), String(u"05"));
    EXPECT_EQ(TimeUtil::check10(9), String(u"09"));
    EXPECT_EQ(TimeUtil::check10(10), String(u"10"));
    EXPECT_EQ(TimeUtil::check10(12), String(u"12"));
    EXPECT_EQ(TimeUtil::check10(123), String(u"123"));
    // Despite the names, both getTimeStringByMinute methods take seconds and cut off the rest
    // below a minute: 3725 is 1 hour, 2 minutes and 5 unseen seconds. Under 60 the result is an
    // empty string, not a zero.
    EXPECT_EQ(TimeUtil::getTimeStringByMinute(3725), String(u"1小时2分钟"));
    EXPECT_EQ(TimeUtil::getTimeStringByMinute(3600), String(u"1小时"));
    EXPECT_EQ(TimeUtil::getTimeStringByMinute(120), String(u"2分钟"));
    EXPECT_EQ(TimeUtil::getTimeStringByMinute(59), String(u""));
    EXPECT_EQ(GameFormat::getTimeStringByMinute(90061), String(u"1d 1h 01m "));
    EXPECT_EQ(GameFormat::getTimeStringByMinute(59), String(u""));
    EXPECT_EQ(GameFormat::getTimeStringByMinute(-100), String(u""));
}

TEST_F(GameFormatTest, MillisecondsByDays) {
    // Exactly one day is still a clock text; a single millisecond more switches to whole days
    // without a clock.
    EXPECT_EQ(GameFormat::getTimeStringByMillisecond(86400000), String(u"1天00:00:00"));
    EXPECT_EQ(GameFormat::getTimeStringByMillisecond(86400001), String(u"1天"));
    EXPECT_EQ(GameFormat::getTimeStringByMillisecond(3 * 86400000.0), String(u"3天"));
    // Milliseconds are rounded to the nearest second, so 1500 becomes 2 seconds and 1499 becomes
    // 1.
    EXPECT_EQ(GameFormat::getTimeStringByMillisecond(1500), String(u"00:02"));
    EXPECT_EQ(GameFormat::getTimeStringByMillisecond(1499), String(u"00:01"));
}

TEST_F(GameFormatTest, MyriadNumbers) {
    struct Case { double n; const char16_t* one; const char16_t* two; const char16_t* three; };
    // The three variants differ in where shortening starts: 10000 for the first, 100000 for the
    // second, 10000000 for the third, which counts in 亿. The 万 forms cut off, so 99999 is "9万",
    // but the 亿 form rounds to two decimals, so 999999999 is "10亿". The sign is kept and the size
    // decides: -250000 is "-25万".
    const Case cases[] = {
        {12345, u"1万", u"12345", u"12345"},
        {99999, u"9万", u"99999", u"99999"},
        {99999.5, u"9万", u"99999.5", u"99999.5"},
        {100000, u"10万", u"10万", u"100000"},
        {123456, u"12万", u"12万", u"123456"},
        {-250000, u"-25万", u"-25万", u"-250000"},
        {9999, u"9999", u"9999", u"9999"},
        {9999999, u"999万", u"999万", u"9999999"},
        {10000000, u"1000万", u"1000万", u"0.1亿"},
        {123456789, u"12345万", u"12345万", u"1.23亿"},
        {1.5e8, u"15000万", u"15000万", u"1.5亿"},
        {999999999, u"99999万", u"99999万", u"10亿"},
        {2.5e9, u"250000万", u"250000万", u"25亿"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(GameFormat::getMyriadNumber(c.n), String(c.one));
        EXPECT_EQ(GameFormat::getMyriadNumber2(c.n), String(c.two));
        EXPECT_EQ(GameFormat::getMyriadNumber3(c.n), String(c.three));
    }
}

TEST_F(GameFormatTest, ChineseNumbersAndCoordinates) {
    const char16_t* expected[] = {u"一", u"二", u"三", u"四", u"五", u"六", u"七"};
    for (std::uint32_t i = 1; i <= 7; ++i) EXPECT_EQ(GameFormat::getBigChineseByNumber(i), String(expected[i - 1]));
    // Outside 1 to 7 the result is a null String, which callers must tell apart from an empty one.
    EXPECT_TRUE(GameFormat::getBigChineseByNumber(0).isNull());
    EXPECT_TRUE(GameFormat::getBigChineseByNumber(8).isNull());
    EXPECT_EQ(GameFormat::getCityInfoString(u"里斯本", 12, -3), String(u"里斯本 (12,-3)"));
    EXPECT_EQ(GameFormat::getPointString(4, 5), String(u"[4,5]"));
}

TEST_F(GameFormatTest, LocaleDateTexts) {
    // The zone is fixed so that the local texts do not depend on the machine: 16:00 UTC becomes 5
    // PM, and time 0 becomes 1 AM.
    testsupport::DeviceZone zone{testsupport::DeviceZone::UTC_PLUS_1};
    const double ms = 1404748800000.0;  // 2014-07-07 16:00 UTC
    const String expected = u"July 7, 2014 5:00:00 PM";
    auto date = rt::make<rt::Date>(ms);
    // All five functions must give the same text and throw a TypeError on a null date.
    for (auto f : {&GameFormat::getDateStringByDate, &GameFormat::getDateStringByDateWithYear,
                   &GameFormat::getLogDateStringByDate, &GameFormat::getMainBorderDateStringByDate,
                   &com::norrik::utils::MyDateFormat::getDateStringByDate}) {
        EXPECT_EQ(f(date), expected);
        EXPECT_THROW(f(nullptr), rt::TypeError);
    }
    EXPECT_EQ(GameFormat::getDateStringByMillisecond(ms), expected);
    EXPECT_EQ(GameFormat::getDateStringByMillisecond(0), String(u"January 1, 1970 1:00:00 AM"));
}

TEST_F(GameFormatTest, MissingTextsAndMissingTable) {
    // Installing again returns the table itself, so that one entry can be removed before the
    // lookup.
    auto table = testsupport::FakeLanguage::install();
    table->texts.erase(u"010308");
    EXPECT_EQ(GameFormat::getMyriadNumber2(200000), String(u"20error id_010308"));
    game::common::CommonNew::config() = nullptr;  // no table yet: the text id stands in
    EXPECT_EQ(GameFormat::getMyriadNumber2(200000), String(u"20010308"));
    EXPECT_EQ(GameFormat::getMyriadNumber2(5), String(u"5"));  // no unit word needed
}

}  // namespace
