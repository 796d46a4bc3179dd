// The client version text and the launch parameters.
#include <gtest/gtest.h>

#include "game/common/Version.h"
#include "rt/Error.h"
#include "rt/Clock.h"
#include "rt/DynObject.h"
#include "rt/Value.h"
#include "support/ManualClockFixture.h"

namespace {

using game::common::Version;

TEST(VersionTest, IntegerVersionOfTheVersionText) {
    EXPECT_EQ(rt::String(Version::VER), rt::String(u"14.07.07.121|16:00"));
    // The expected number is the digits 07, 07, 121 and 16 joined into 070712116, whose leading
    // zero a number cannot keep; the first 14 and the last 00 play no part.
    EXPECT_EQ(Version::getIntVer(), 70712116);
}

TEST(VersionTest, FidLaunchParameter) {
    struct Row {
        rt::Value fid;
        bool has;
    } rows[] = {
        {rt::Value(), false},         {rt::Value(rt::null), false}, {rt::String(u""), false},
        {rt::String(u"0"), true},     {rt::String(u"abc"), true},   {rt::Value(0), true},
    };
    for (const Row& r : rows) {
        Version::initData() = rt::make<rt::DynObject>();
        // An undefined row leaves the key out altogether, while the null row stores a null under
        // it; both must count as no fid, yet the text "0" and the number 0 count as one.
        if (!r.fid.isUndefined()) Version::initData()->set(u"fid", r.fid);
        EXPECT_EQ(Version::hasFid(), r.has) << rt::toString(r.fid);
    }
    // With no object at all the question throws instead of answering false.
    Version::initData() = nullptr;
    EXPECT_THROW(Version::hasFid(), rt::TypeError);
}

// The root is everything up to and including the last slash, so an address without a slash gives
// an empty text. A null string throws.
TEST(VersionTest, RootUrlOfAnAddress) {
    EXPECT_EQ(Version::getRootUrl(u"http://h.example.com/a/b.html"), rt::String(u"http://h.example.com/a/"));
    EXPECT_EQ(Version::getRootUrl(u"http://h.example.com/a/"), rt::String(u"http://h.example.com/a/"));
    EXPECT_EQ(Version::getRootUrl(u"index.html"), rt::String(u""));
    EXPECT_THROW(Version::getRootUrl(rt::String()), rt::TypeError);
}

class VersionClockTest : public ManualClockFixture {};

TEST_F(VersionClockTest, RandomTextIsTheTimeFollowedByAFraction) {
    advance(1234);
    const rt::String time = rt::numberToString(rt::ManualClock::kDefaultWallBase + 1234);
    for (int i = 0; i < 20; ++i) {
        rt::String text = Version::random();
        ASSERT_TRUE(text.startsWith(time)) << text;
        // What follows the time must read as a number by itself; a NaN would fail both comparisons
        // below.
        const double fraction = rt::toNumber(rt::Value(text.substring(time.length())));
        EXPECT_GE(fraction, 0.0) << text;
        EXPECT_LT(fraction, 1.0) << text;
    }
}

TEST(VersionTest, RandomTextDiffersOnEveryRead) {
    rt::String a = Version::random();
    rt::String b = Version::random();
    EXPECT_NE(a, b);
    // A present-day time in milliseconds has 13 digits, so a longer text shows that something
    // follows it.
    EXPECT_GT(a.length(), 13u);
}

}  // namespace
