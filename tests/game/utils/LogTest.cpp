/*
 * Pins the exact text that Log prints and keeps, and the time reports of MyDebug. LogTest replaces
 * the trace sink, so printed lines land in a vector, while lines kept by addLog are read through
 * Log::logs(); the two ways out are checked apart, because switching one off must not affect the
 * other. Several cases deal with escaping and cutting text that comes from outside. The MyDebug
 * tests run on a manual clock, which makes each duration an exact number.
 */
#include "game/utils/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/utils/MyDebug.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/Reflection.h"
#include "rt/Singletons.h"
#include "support/ManualClockFixture.h"

using game::utils::Log;
using game::utils::MyDebug;

namespace {

// A class in a package and one outside any package, for the tags.
class Packaged : public rt::Object {
    RT_CLASS(Packaged, rt::Object)
};
// The tag is the part after the package, so this name prints as [Packaged].
RT_DEFINE_CLASS(Packaged, "game.test.Packaged") {}

class TopLevel : public rt::Object {
    RT_CLASS(TopLevel, rt::Object)
};
// Without a package there is no such part to take, and the tag becomes [null].
RT_DEFINE_CLASS(TopLevel, "TopLevel") {}

// Captures the trace output.
class LogTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so the sink must be pointed at the new
    // object's lines each time.
    void SetUp() override {
        Log::setTraceSink([this](const rt::String& line) { lines.push_back(line.toUtf8()); });
    }
    std::vector<std::string> lines;
};

TEST_F(LogTest, LineIsTagInBracketsThenEachValueAfterABlank) {
    Packaged packaged;
    TopLevel top;
    // Inside a list null joins as empty text, giving "1,b," with nothing after the last comma,
    // while a null passed on its own prints as "null".
    auto list = rt::make<rt::Array>(std::vector<rt::Value>{1, u"b", rt::null});
    Log::print(&packaged, u"计时器开始!");
    Log::print(&top, 1);
    Log::print(u"sharedObject");
    Log::print(u"shareObject", u"a", 2.5, true, rt::null, rt::Value(), list);
    // A number is no source for a tag and gives [null]; the null String after it prints as the
    // word null.
    Log::print(rt::Value(7), rt::String());
    Log::print(u"err", rt::ArgumentError(u"src can't be null."));
    // An object wrapped in a Value is tagged by its class, just like the plain pointer in the
    // first call.
    Log::print(rt::Value(rt::make<Packaged>()), rt::make<rt::DynObject>());
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[Packaged] 计时器开始!",
                         "[null] 1",
                         "[sharedObject]",
                         "[shareObject] a 2.5 true null undefined 1,b,",
                         "[null] null",
                         "[err] ArgumentError: src can't be null.",
                         "[Packaged] [object Object]",
                     }));
}

TEST_F(LogTest, VerboseOffSilencesPrintButAddLogStillKeeps) {
    Log::setVerbose(false);
    Log::print(u"t", u"hidden");
    Log::addLog(u"t", u"kept", 1);
    // Covers both calls: print is silenced by the switch, and addLog doesn't write to the sink at
    // all.
    EXPECT_TRUE(lines.empty());
    auto logs = Log::logs();
    ASSERT_EQ(logs->length(), 1u);
    EXPECT_EQ(rt::toString(logs->get(0)), rt::String(u"[t] kept 1"));
}

TEST_F(LogTest, AddLogKeepsOldestFirstAndDropsBeyondTheCap) {
    // Five more than fit. The entries 0 to 4 are pushed out, so the list starts at "[n] 5" and
    // ends at "[n] 1004", which puts the cap at 1000.
    for (std::size_t i = 0; i < Log::kMaxLogs + 5; ++i) Log::addLog(u"n", static_cast<double>(i));
    auto logs = Log::logs();
    ASSERT_EQ(logs->length(), Log::kMaxLogs);
    EXPECT_EQ(rt::toString(logs->get(0)), rt::String(u"[n] 5"));
    EXPECT_EQ(rt::toString(logs->get(Log::kMaxLogs - 1)), rt::String(u"[n] 1004"));
    EXPECT_TRUE(lines.empty());  // addLog never prints
}

TEST_F(LogTest, LogsIsTheLiveListAndLogsStringPutsTheNewestFirst) {
    // Taken before anything is logged, to show that later entries appear in the list a caller
    // already holds, not in a copy.
    const rt::Ref<rt::Array>& logs = Log::logs();
    // An empty log gives empty text, but the call still traces a line; that is the first of the
    // two counted below.
    EXPECT_EQ(Log::logsString(), rt::String(u""));
    Log::addLog(u"t", u"L1");
    Log::addLog(u"t", u"L2");
    EXPECT_EQ(logs->length(), 2u);  // the list held before the lines were kept
    EXPECT_EQ(Log::logsString(), rt::String(u"[t] L2\n--------------\n[t] L1\n--------------\n"));
    ASSERT_EQ(lines.size(), 2u);
    // The traced line starts with a bare "logsString", not a tag in brackets, and its separators
    // reach the sink as real line breaks.
    EXPECT_EQ(lines[1], "logsString [t] L2\n--------------\n[t] L1\n--------------\n");
}

TEST_F(LogTest, PrintVectorLogsOneRowPerObject) {
    auto row = [](std::initializer_list<std::pair<rt::String, rt::Value>> m) {
        return rt::Value(rt::make<rt::DynObject>(m));
    };
    auto names = rt::make<rt::Array>(std::vector<rt::Value>{u"id", u"name"});
    // The second row has no name, so the report shows a note with the missing key in that place
    // and the row is still printed.
    auto arr = rt::make<rt::Array>(std::vector<rt::Value>{row({{u"id", 1}, {u"name", u"a"}}), row({{u"id", 2}})});
    Log::printVector(u"v", arr, names);
    EXPECT_EQ(lines, (std::vector<std::string>{"[v] printVector 1,a", "[v] printVector 2,hasOwnProperty is false:name"}));

    // The list is checked completely before the column names: with an empty list and null names,
    // the message is about the list. Each refusal prints one line and throws nothing.
    struct Case {
        rt::Ref<rt::Array> arr, arg;
        const char* line;
    } cases[] = {
        {nullptr, names, "[v] printVector arr null"},
        {rt::make<rt::Array>(), nullptr, "[v] printVector arr.length == 0"},
        {arr, nullptr, "[v] printVector arg null"},
        {arr, rt::make<rt::Array>(), "[v] printVector arg.length == 0"},
    };
    for (const Case& c : cases) {
        lines.clear();
        Log::printVector(u"v", c.arr, c.arg);
        EXPECT_EQ(lines, std::vector<std::string>{c.line});
    }

    lines.clear();
    // Rows are printed as they are reached, so the one with id 3 is out before the null row
    // throws, and the one with id 4 is never printed.
    auto withNull = rt::make<rt::Array>(std::vector<rt::Value>{row({{u"id", 3}}), rt::null, row({{u"id", 4}})});
    EXPECT_THROW(Log::printVector(u"v", withNull, names), rt::TypeError);
    EXPECT_EQ(lines.size(), 1u);  // the rows before the null one

    lines.clear();
    Log::setVerbose(false);
    Log::printVector(u"v", arr, names);
    EXPECT_TRUE(lines.empty());
}

TEST_F(LogTest, StateStartsFreshAfterReset) {
    Log::setVerbose(false);
    Log::addLog(u"t", 1);
    // Both the switch and the kept lines belong to the state that a singleton reset drops;
    // printing is on again afterwards.
    rt::Singletons::reset();
    EXPECT_TRUE(Log::verbose());
    EXPECT_EQ(Log::logs()->length(), 0u);
}

// Time moves only through advance(), so stamps taken without one in between are equal.
class MyDebugTest : public ManualClockFixture {};

TEST_F(LogTest, ExcerptIsOneBoundedEscapedLine) {
    struct Case {
        std::u16string text;
        std::size_t max;
        std::u16string shown;
    } cases[] = {
        {u"plain", 200, u"plain"},
        {u"a\nb\r\tc\\", 200, u"a\\nb\\r\\tc\\\\"},
        {std::u16string{u'x', 0, 0x1F, 0x7F, 0x2028}, 200, u"x\\u0000\\u001f\\u007f\\u2028"},
        {u"\U0001F600 \u4e2d", 200, u"\U0001F600 \u4e2d"},                      // pairs stay
        {std::u16string{0xD83D, u'!', 0xDE00}, 200, u"\\ud83d!\\ude00"},       // lone halves escaped
        {u"abcdef", 4, u"abcd... (2 more)"},
        {u"ab\U0001F600", 3, u"ab\\ud83d... (1 more)"},                         // a pair cut at the end
    };
    for (const Case& c : cases) EXPECT_EQ(Log::excerpt(rt::String(c.text), c.max).view(), std::u16string_view(c.shown));
    // Without a limit given, 200 units are shown: 1000 - 200 = 800 more.
    EXPECT_EQ(Log::excerpt(rt::String(std::u16string(1000, u'y'))).length(), 200u + std::u16string_view(u"... (800 more)").size());
}

// Outside text reaches the trace output and the kept lines escaped and bounded, whichever way
// it is logged: a terminal's control sequence never gets through as it is.
TEST_F(LogTest, OutsideTextIsEscapedAndCutOnEveryWayOut) {
    // The digits are joined as a separate string because a hex escape takes in all hex digits
    // after it; a 7 directly after \x07 in the literal would become part of that character.
    const rt::String hostile = u"\x1b[2J\x1b]0;owned\x07" + rt::String(std::u16string(5000, u'7'));
    Log::print(u"GameMain", u"CommonNew.static_ver:", hostile);
    Log::addLog(u"GameMain", hostile);
    Log::trace(u"line\x1b[31m red\nsecond");
    Log::trace(rt::String(std::u16string(Log::kMaxLine + 10, u'z')));
    std::vector<std::string> out = lines;
    // Adds the kept line as the fourth entry, so that it passes the same check as the three
    // printed ones.
    out.push_back(rt::toString(Log::logs()->get(0)).toUtf8());
    ASSERT_EQ(out.size(), 4u);
    for (const std::string& l : out) {
        SCOPED_TRACE(l.substr(0, 60));
        // The parameter is unsigned because a plain char may be signed, and the bytes of non-ASCII
        // UTF-8 would then be negative and count as control characters.
        EXPECT_EQ(std::count_if(l.begin(), l.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }), 0);
    }
    EXPECT_EQ(out[0].rfind("[GameMain] CommonNew.static_ver: \\u001b[2J\\u001b]0;owned\\u0007777", 0), 0u) << out[0];
    // The remainder is counted in units of the original text, not of the longer escaped form.
    EXPECT_NE(out[0].find("... (" + std::to_string(hostile.length() - Log::kMaxValue) + " more)"), std::string::npos);
    EXPECT_LT(out[0].size(), 2200u);
    EXPECT_EQ(out[1], "line\\u001b[31m red\\nsecond");
    // trace has a limit of its own for the whole line, kMaxLine, apart from the kMaxValue used for
    // a single value.
    EXPECT_EQ(out[2], std::string(Log::kMaxLine, 'z') + "... (10 more)");
    EXPECT_EQ(out[3].rfind("[GameMain] \\u001b[2J", 0), 0u) << out[3];
    EXPECT_LT(out[3].size(), 2200u);
}

TEST_F(MyDebugTest, DifferencesAndChainReports) {
    MyDebug::addTime(u"a");
    advance(30);
    MyDebug::addTime(u"b");
    advance(12);
    MyDebug::addTime(u"c");
    EXPECT_EQ(MyDebug::getDifference(u"a", u"b"), 30);
    EXPECT_EQ(MyDebug::getDifference(u"c", u"a"), 42);   // order does not matter
    EXPECT_EQ(MyDebug::getDifference(u"x", u"y"), 0);    // never stamped

    // Neighbours are compared in turn, then the first with the last: 30 + 12 = 42. A single array
    // argument is unpacked and reads like separate labels. Two labels print the same span as step
    // and as total, and one label alone gives the error text.
    struct Case {
        std::vector<rt::Value> values;
        const char* report;
    } cases[] = {
        {{u"a", u"b", u"c"}, "\n  a_b use Time:30\n  b_c use Time:12\n  a_c total Time:42"},
        {{rt::make<rt::Array>(std::vector<rt::Value>{u"a", u"b", u"c"})},
         "\n  a_b use Time:30\n  b_c use Time:12\n  a_c total Time:42"},
        {{u"a", u"b"}, "\n  a_b use Time:30\n  a_b total Time:30"},
        {{u"a"}, "error:length==1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MyDebug::getDifferenceList(c.values).toUtf8(), c.report);
}

TEST_F(MyDebugTest, GroupsReportTheirEntriesAndClearOnRequest) {
    EXPECT_EQ(MyDebug::getGroup(u"load"), rt::String(u""));
    MyDebug::addTimeInGroup(u"load", u"a");   // manual time 0
    advance(5);
    MyDebug::addTimeInGroup(u"load", u"b");
    // Group labels carry the wall time of their stamp, so the expected text is built from the
    // clock's base, plus 5 for the second entry.
    rt::String a = u"a(" + rt::numberToString(rt::ManualClock::kDefaultWallBase) + u")";
    rt::String b = u"b(" + rt::numberToString(rt::ManualClock::kDefaultWallBase + 5) + u")";
    rt::String expected = u"load\n  " + a + u"_" + b + u" use Time:5\n  " + a + u"_" + b + u" total Time:5";
    EXPECT_EQ(MyDebug::getGroup(u"load", false), expected);
    EXPECT_EQ(MyDebug::getGroup(u"load"), expected);  // kept by afterClear false, now dropped
    EXPECT_EQ(MyDebug::getGroup(u"load"), rt::String(u""));
}

TEST_F(MyDebugTest, TestRunTimeCallsTheFunctionTimes) {
    int calls = 0;
    EXPECT_EQ(MyDebug::testRunTime([&] { ++calls; }, 3), 0u);  // the manual clock stands still
    EXPECT_EQ(calls, 3);
    // Zero rounds must not call the function even once, so the count stays at 3.
    EXPECT_EQ(MyDebug::testRunTime([&] { ++calls; }, 0), 0u);
    EXPECT_EQ(calls, 3);
}

}  // namespace
