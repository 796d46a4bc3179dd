/*
 * Formats two instants under different pairs of date and time styles with the device zone held at
 * UTC+1, then covers another locale, default arguments, null and an invalid date.
 */
#include "rt/DateTimeFormatter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "rt/Date.h"
#include "rt/Error.h"
#include "support/DeviceZone.h"

namespace {

using rt::DateTimeFormatter;
using rt::DateTimeStyle;

TEST(DateTimeFormatter, StylesOfTheDeviceLocalTime) {
    testsupport::DeviceZone zone{testsupport::DeviceZone::UTC_PLUS_1};
    auto afternoon = rt::make<rt::Date>(1404748800000.0);  // 2014-07-07 16:00 UTC, 17:00 local
    // Built from local fields, so the zone above must already be in force; hour 0 is expected to
    // print as 12 AM.
    auto midnight = rt::make<rt::Date>(2014, 0, 5, 0, 5, 9);
    struct Case {
        const char16_t* dateStyle;
        const char16_t* timeStyle;
        rt::Ref<rt::Date> date;
        const char16_t* text;
    } cases[] = {
        {DateTimeStyle::LONG, DateTimeStyle::LONG, afternoon, u"July 7, 2014 5:00:00 PM"},
        {DateTimeStyle::LONG, DateTimeStyle::LONG, midnight, u"January 5, 2014 12:05:09 AM"},
        {DateTimeStyle::MEDIUM, DateTimeStyle::NONE, afternoon, u"Jul 7, 2014"},
        {DateTimeStyle::SHORT, DateTimeStyle::SHORT, midnight, u"1/5/14 12:05 AM"},
        {DateTimeStyle::NONE, DateTimeStyle::MEDIUM, afternoon, u"5:00:00 PM"},
        {DateTimeStyle::NONE, DateTimeStyle::NONE, afternoon, u""},
    };
    for (const Case& c : cases) {
        DateTimeFormatter f(u"en-US", c.dateStyle, c.timeStyle);
        EXPECT_EQ(f.format(c.date), rt::String(c.text)) << rt::String(c.dateStyle) << "/" << rt::String(c.timeStyle);
    }
    // With no styles given, both default to the LONG layout, and zh-CN still gives the English
    // text.
    EXPECT_EQ(DateTimeFormatter(u"zh-CN").format(afternoon), rt::String(u"July 7, 2014 5:00:00 PM"));
    // Null throws, while an invalid date is printed as text.
    EXPECT_THROW(DateTimeFormatter().format(nullptr), rt::TypeError);
    EXPECT_EQ(DateTimeFormatter().format(rt::make<rt::Date>(std::nan(""))), rt::String(u"Invalid Date"));
}

}  // namespace
