/*
 * Checks that a stream of bytes is cut into whole JSON objects wherever the packet borders fall.
 * The tests push pieces into a splitter and compare the messages handed back, while pending()
 * tells how many bytes are held for an unfinished message and droppedBytes() how many were thrown
 * away. The splitter keeps its state between pushes, so the order of the pieces matters and each
 * test starts with a new one.
 */
#include "game/net/JsonMessageSplitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using game::net::JsonMessageSplitter;
using Messages = std::vector<std::string>;

namespace {

// Feeds the pieces one after the other and collects every message handed back.
Messages feed(JsonMessageSplitter& s, const std::vector<std::string>& pieces) {
    Messages out;
    // The vector returned by push lives until the inner loop ends, so its strings can be moved out
    // instead of copied.
    for (const std::string& p : pieces)
        for (std::string& m : s.push(p)) out.push_back(std::move(m));
    return out;
}

struct Case {
    const char* name;
    std::vector<std::string> pieces;
    Messages expected;
};

// googletest finds this overload by the argument's type and prints the name in place of the raw
// bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The bytes as pieces of one byte each.
std::vector<std::string> byteByByte(const std::string& bytes) {
    std::vector<std::string> pieces;
    // The arguments mean one copy of the character c, which makes a string of length 1.
    for (char c : bytes) pieces.emplace_back(1, c);
    return pieces;
}

class JsonMessageSplitterCases : public ::testing::TestWithParam<Case> {};

TEST_P(JsonMessageSplitterCases, YieldsWholeMessagesInOrder) {
    JsonMessageSplitter s;
    EXPECT_EQ(feed(s, GetParam().pieces), GetParam().expected);
    // Every case ends on a message border, so nothing may be held back.
    EXPECT_EQ(s.pending(), 0u);
}

const std::string kA = R"({"type":1,"body":"a"})";
const std::string kB = R"({"type":4,"body":"b","to":"x"})";
// "海" is E6 B5 B7 in UTF-8.
const std::string kWide = "{\"body\":\"\xE6\xB5\xB7\"}";

// In kWide the text up to the opening quote of the value takes nine bytes, so a cut at 10 leaves
// E6 in the first piece and B5 B7 in the second. In escapedBackslashBeforeQuote the two
// backslashes are one escaped backslash, so the quote behind them ends the string; taken as an
// escaped quote, it would make the splitter swallow kA.
INSTANTIATE_TEST_SUITE_P(
    Packets, JsonMessageSplitterCases,
    ::testing::Values(
        Case{"one", {kA}, {kA}},
        Case{"merged", {kA + kB}, {kA, kB}},
        Case{"split", {kA.substr(0, 7), kA.substr(7)}, {kA}},
        Case{"splitAndMerged", {kA.substr(0, 5), kA.substr(5) + kB.substr(0, 3), kB.substr(3)}, {kA, kB}},
        Case{"byteByByte", byteByByte(kA + kB), {kA, kB}},
        // the cut falls inside the three bytes of one character
        Case{"multiByteSplit", {kWide.substr(0, 10), kWide.substr(10)}, {kWide}},
        Case{"bracesInStrings", {R"({"body":"} { \"}\" ]"})"}, {R"({"body":"} { \"}\" ]"})"}},
        Case{"nested", {R"({"a":{"b":[1,{"c":2}]},"d":3})"}, {R"({"a":{"b":[1,{"c":2}]},"d":3})"}},
        Case{"escapedBackslashBeforeQuote", {R"({"body":"a\\"})", kA}, {R"({"body":"a\\"})", kA}},
        Case{"whitespaceBetween", {"\r\n " + kA + "\n", "\t" + kB}, {kA, kB}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonMessageSplitterTest, KeepsAnUnfinishedMessageForTheNextPiece) {
    JsonMessageSplitter s;
    EXPECT_TRUE(s.push(kA.substr(0, 10)).empty());
    EXPECT_EQ(s.pending(), 10u);
    EXPECT_EQ(s.push(kA.substr(10)), Messages{kA});
}

TEST(JsonMessageSplitterTest, DropsStrayBytesBetweenMessagesAndGoesOn) {
    JsonMessageSplitter s;
    // Seven bytes of "garbage" before the message and two behind it make the nine dropped bytes.
    EXPECT_EQ(s.push("garbage" + kA + "]x"), Messages{kA});
    EXPECT_EQ(s.droppedBytes(), 9u);
    EXPECT_EQ(s.push(kB), Messages{kB});
}

TEST(JsonMessageSplitterTest, DropsAnOversizedMessageAndResynchronises) {
    JsonMessageSplitter s(16);
    const std::string big = R"({"body":"0123456789abcdefghij"})";
    // Twenty bytes exceed the limit of 16, so the start of the message is given up while its end
    // has yet to arrive.
    EXPECT_TRUE(s.push(big.substr(0, 20)).empty());
    EXPECT_EQ(s.pending(), 0u) << "nothing beyond the limit is held";
    // The rest of the big message must still be followed up to its closing brace, or its tail
    // could be mixed up with the small message behind it. In the end all 31 bytes count as
    // dropped.
    EXPECT_EQ(s.push(big.substr(20) + R"({"a":1})"), Messages{R"({"a":1})"});
    EXPECT_EQ(s.droppedBytes(), big.size());
}

// The closing brace is the byte that can take a message over the limit.
TEST(JsonMessageSplitterTest, KeepsAMessageOfTheLimitAndDropsOneByteMore) {
    const std::string next = R"({"a":1})";
    struct Limit {
        std::size_t max;
        Messages expected;
        std::size_t dropped;
    };
    // kA has 21 bytes. With a limit of 21 both messages come out; with 20 the whole of kA is
    // dropped, 21 bytes, and the next message still arrives.
    for (const Limit& c : {Limit{kA.size(), {kA, next}, 0}, Limit{kA.size() - 1, {next}, kA.size()}}) {
        for (const bool oneByteAPiece : {false, true}) {
            SCOPED_TRACE(testing::Message() << "limit " << c.max << (oneByteAPiece ? ", byte by byte" : ""));
            JsonMessageSplitter s(c.max);
            const std::vector<std::string> pieces = oneByteAPiece ? byteByByte(kA + next) : std::vector{kA + next};
            EXPECT_EQ(feed(s, pieces), c.expected);
            EXPECT_EQ(s.droppedBytes(), c.dropped);
            EXPECT_EQ(s.pending(), 0u);
        }
    }
}

TEST(JsonMessageSplitterTest, ResetForgetsAnUnfinishedMessage) {
    JsonMessageSplitter s;
    // Stops inside a string. Without the reset the bytes of kA would be added to this open
    // message.
    s.push(R"({"body":"half)");
    s.reset();
    EXPECT_EQ(s.push(kA), Messages{kA});
}

}  // namespace
