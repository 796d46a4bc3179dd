/*
 * Runs rt::readJSON with a Recorder as its handler, which turns the calls it gets into one line of
 * words, so a whole reading is checked with a single string comparison. A handler call that
 * returns false ends the reading with a JSONError, except RecentKey, where false only means that
 * the name is to come through Key. Refused documents are also given to JSON::parse, whose error is
 * the expected one.
 */
#include "rt/JSONReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace {

using rt::JSON;
using rt::JSONError;
using rt::String;

// Writes each event as a word; takes plain names as they stand when takeRecent is set, and
// stops at the first number equal to stopAt.
struct Recorder {
    std::string events;
    bool takeRecent = false;
    // A -1 in a document would stop a Recorder left at this default, so the other tests' documents
    // have none.
    double stopAt = -1;
    std::size_t depth = 0, deepest = 0;
    rt::String why = u"the handler stopped";

    void word(const std::string& w) { events += (events.empty() ? "" : " ") + w; }
    static std::string text(const char16_t* s, std::size_t n) { return rt::String(s, n).toUtf8(); }

    // The comma runs word, which returns nothing, then yields the true that lets the reading go
    // on.
    bool Null() { return word("null"), true; }
    bool Bool(bool b) { return word(b ? "true" : "false"), true; }
    bool Double(double d) {
        word(rt::numberToString(d).toUtf8());
        // The number is written down before the comparison, so the refused one still shows in
        // events.
        return d != stopAt;
    }
    bool String(const char16_t* s, std::size_t n) { return word("s:" + text(s, n)), true; }
    // In the table "x" comes here as chars, while texts with an escape or a raw non-ASCII
    // character come to String as UTF-16.
    bool PlainString(const char* s, std::size_t n) { return word("p:" + std::string(s, n)), true; }
    bool Key(const char16_t* s, std::size_t n) { return word("k:" + text(s, n)), true; }
    // Copying unit by unit narrows a char16_t to a char, which is enough for the ASCII names used
    // here.
    template <class C>
    bool RecentKey(const C* s, std::size_t n) {
        if (!takeRecent) return false;
        word("r:" + std::string(s, s + n));
        return true;
    }
    bool StartObject() { return open("{"); }
    bool EndObject() { return close("}"); }
    bool StartArray() { return open("["); }
    bool EndArray() { return close("]"); }
    // Gives the reason for a refusal; the reader adds the position to it.
    const rt::String& error() const { return why; }

    bool open(const char* w) {
        word(w);
        // The depth is raised before the comparison, so the container just opened counts: [[]]
        // gives 2.
        deepest = std::max(deepest, ++depth);
        return true;
    }
    bool close(const char* w) {
        word(w);
        --depth;
        return true;
    }
};

TEST(JSONReader, HandsEveryPartToTheHandlerInDocumentOrder) {
    struct Case {
        const char* json;
        bool takeRecent;
        const char* events;
    } cases[] = {
        {R"({"a": 1, /* note */ "b": [true, null, "x"], "c": {}} // end)", false,
         "{ k:a 1 k:b [ true null p:x ] k:c { } }"},
        // Plain names go to RecentKey first; a name with an escape is decoded for Key.
        {R"({"a": -2.5, "b\u0063": "\u00e9t\u00e9", "": []})", true, "{ r:a -2.5 k:bc s:été r: [ ] }"},
        {"\"\xE4\xB8\xAD\"", false, "s:中"},
        {"[[], [0], {\"k\": false}]", false, "[ [ ] [ 0 ] { k:k false } ]"},
    };
    for (const Case& c : cases) {
        Recorder r;
        r.takeRecent = c.takeRecent;
        rt::readJSON(c.json, r);
        EXPECT_EQ(r.events, c.events) << c.json;
    }
}

// What the reader refuses, it refuses as JSON::parse does: the same message and position.
TEST(JSONReader, ErrorsAreThoseOfParse) {
    // The brackets balance, so the depth is the only thing to refuse.
    const std::string deep = std::string(JSON::kMaxDepth + 1, '[') + std::string(JSON::kMaxDepth + 1, ']');
    const std::string cases[] = {"", "[1,", "{\"a\" 1}", "[1] x", "\"\xC3\x28\"", "[\"\xE4\xB8\xAD\", ?]", deep};
    for (const std::string& c : cases) {
        std::string expected;
        try {
            JSON::parse(std::string_view(c));
        } catch (const JSONError& e) {
            expected = e.message().toUtf8() + " @" + std::to_string(e.position());
        }
        // Had parse accepted the text, expected would still be empty and there would be no error
        // to compare with.
        ASSERT_FALSE(expected.empty()) << c;
        Recorder r;
        try {
            rt::readJSON(c, r);
            ADD_FAILURE() << "no error: " << c;
        } catch (const JSONError& e) {
            EXPECT_EQ(e.message().toUtf8() + " @" + std::to_string(e.position()), expected);
            EXPECT_EQ(e.text(), String::fromUtf8(c));
        }
        EXPECT_LE(r.deepest, JSON::kMaxDepth) << "the handler never sees a part past the depth limit";
    }
}

TEST(JSONReader, AHandlerStopsTheReadingWithItsReason) {
    Recorder r;
    r.stopAt = 2;
    try {
        rt::readJSON("[1, 2, 3]", r);
        FAIL() << "no error";
    } catch (const JSONError& e) {
        EXPECT_EQ(e.message().toUtf8(), "the handler stopped at position 4");
        // The position is where the refused number starts: in "[1, 2, 3]" the 2 is at index 4.
        EXPECT_EQ(e.position(), 4u);
    }
    EXPECT_EQ(r.events, "[ 1 2") << "nothing after the refusal";
}

}  // namespace
