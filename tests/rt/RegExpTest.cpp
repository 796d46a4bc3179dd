#include "rt/RegExp.h"

#include <gtest/gtest.h>

#include <string>

#include "rt/Error.h"
#include "rt/Function.h"
#include "rt/Reflection.h"
#include "rt/StringRegExp.h"

using rt::Ref;
using rt::RegExp;
using rt::String;
using rt::Value;

namespace {

std::string u8(const String& s) { return s.toUtf8(); }

// "a|b|c" from a list of texts; a null text shows as "<null>".
std::string joined(const std::vector<String>& parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) out += '|';
        out += parts[i].isNull() ? "<null>" : u8(parts[i]);
    }
    return out;
}

std::string joined(const Ref<rt::Array>& a) {
    if (!a) return "<null>";
    std::vector<String> parts;
    for (const Value& v : a->items()) parts.push_back(v.isUndefined() ? String() : rt::toString(v));
    return joined(parts);
}

TEST(RegExpTest, ReplaceFollowsTheECMAScriptRules) {
    struct Case {
        const char16_t* subject;
        const char16_t* pattern;
        const char16_t* flags;
        const char16_t* replacement;
        const char* expected;
    } cases[] = {
        {u"John Smith", u"(\\w+)\\s(\\w+)", u"", u"$2, $1", "Smith, John"},
        {u"abc", u"b", u"", u"[$&]", "a[b]c"},
        {u"abc", u"b", u"", u"[$`]", "a[a]c"},
        {u"abc", u"b", u"", u"[$']", "a[c]c"},
        {u"abc", u"b", u"", u"$$", "a$c"},
        {u"abc", u"b", u"", u"$", "a$c"},           // a lone "$" stays
        {u"abc", u"b", u"", u"$x$", "a$x$c"},
        {u"abc", u"(b)", u"", u"$0", "a$0c"},        // "$0" is not a group
        {u"abc", u"(b)", u"", u"$2", "a$2c"},        // no such group: as written
        {u"abc", u"(b)", u"", u"$10", "ab0c"},       // one group: "$1" then "0"
        {u"abc", u"(b)", u"", u"$01", "abc"},        // two digits naming group 1
        {u"abcdefghijk", u"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)", u"", u"$10-$11", "j-a1k"},
        {u"ab", u"(x)?b", u"", u"[$1]", "a[]"},      // a group that did not take part gives ""
        {u"aaa", u"a", u"", u"b", "baa"},            // first match only
        {u"aaa", u"a", u"g", u"b", "bbb"},
        {u"abc", u"", u"g", u"-", "-a-b-c-"},        // empty matches between every unit
        {u"a1b22c", u"\\d*", u"g", u"#", "#a##b##c#"},
        {u"Hello World", u"o", u"gi", u"0", "Hell0 W0rld"},
        {u"x<b>bold</b>y", u"<[^>]*>", u"g", u"", "xboldy"},
        {u"<(?)>", u"<(?)[^>]*>", u"g", u"", ""},    // the game's own spelling of the tag pattern
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(u8(c.subject) + " /" + u8(c.pattern) + "/" + u8(c.flags) + " -> " + u8(c.replacement));
        RegExp re(c.pattern, c.flags);
        EXPECT_EQ(u8(rt::replace(c.subject, re, String(c.replacement))), c.expected);
    }

    // A literal pattern replaces its first occurrence, and $ patterns apply to it too.
    EXPECT_EQ(u8(rt::replace(u"a.b.c", String(u"."), String(u"[$&]"))), "a[.]b.c");
    EXPECT_EQ(u8(rt::replace(u"a.b.c", String(u"x"), String(u"y"))), "a.b.c");
}

TEST(RegExpTest, FunctionReplacerGetsMatchGroupsIndexAndInput) {
    RegExp re(u"(\\d)(x)?", u"g");
    std::vector<std::string> calls;
    String out = rt::replace(u"a1b2x", re, rt::Replacer([&](const std::vector<Value>& a) {
        std::string call;
        for (const Value& v : a) call += (v.isUndefined() ? std::string("undefined") : u8(rt::toString(v))) + ",";
        calls.push_back(call);
        return String(u"<") + rt::toString(a[0]) + String(u">");
    }));
    EXPECT_EQ(u8(out), "a<1>b<2x>");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], "1,1,undefined,1,a1b2x,");
    EXPECT_EQ(calls[1], "2x,2,x,3,a1b2x,");

    // The runtime's Function values work too, and the replacer may use the same expression.
    RegExp word(u"\\w+", u"g");
    auto upper = rt::makeFunction([&](const std::vector<Value>& a) -> Value {
        return rt::search(rt::toString(a[0]), word) == 0 ? Value(rt::toString(a[0]).toUpperCase()) : Value(u"?");
    });
    EXPECT_EQ(u8(rt::replace(u"go to sea", word, *upper)), "GO TO SEA");
    EXPECT_EQ(u8(rt::replace(u"a-b", String(u"-"), rt::Replacer([](const std::vector<Value>& a) {
                  return rt::toString(a[1]) + String(u"@") + rt::toString(a[2]);
              }))),
              "a1@a-bb");
}

TEST(RegExpTest, GlobalExecLoopAdvancesLastIndex) {
    RegExp re(u"<[^>]*>", u"g");
    String s = u"a<b>c<i>d";
    std::vector<std::pair<std::size_t, std::size_t>> found;  // position, length
    while (Ref<rt::RegExpMatch> m = re.exec(s)) {
        found.emplace_back(m->index, rt::toString(m->get(0)).length());
        EXPECT_EQ(m->input, s);
        ASSERT_LT(found.size(), 10u);
    }
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], (std::pair<std::size_t, std::size_t>(1, 3)));
    EXPECT_EQ(found[1], (std::pair<std::size_t, std::size_t>(5, 3)));
    EXPECT_EQ(re.lastIndex(), 0);  // reset by the failing exec

    // lastIndex past the end fails and resets; a set lastIndex is honoured.
    re.setLastIndex(100);
    EXPECT_TRUE(re.exec(s).isNull());
    EXPECT_EQ(re.lastIndex(), 0);
    re.setLastIndex(4);
    EXPECT_EQ(re.exec(s)->index, 5u);
    EXPECT_EQ(re.lastIndex(), 8);

    // Empty matches move on by one unit, so the loop ends.
    RegExp empty(u"x*", u"g");
    std::vector<std::size_t> at;
    while (Ref<rt::RegExpMatch> m = empty.exec(u"axxb")) {
        at.push_back(m->index);
        ASSERT_LT(at.size(), 10u);
    }
    EXPECT_EQ(at, (std::vector<std::size_t>{0, 1, 3, 4}));

    // A non-global expression always searches from 0 and leaves lastIndex alone.
    RegExp once(u"(a)(z)?");
    once.setLastIndex(7);
    Ref<rt::RegExpMatch> m = once.exec(u"bab");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->index, 1u);
    EXPECT_EQ(m->length(), 3u);
    EXPECT_TRUE(m->get(2).isUndefined());
    EXPECT_EQ(once.lastIndex(), 7);
    EXPECT_TRUE(once.test(u"xa"));
    EXPECT_FALSE(once.test(u"xyz"));
}

TEST(RegExpTest, MatchSearchAndSplit) {
    RegExp digits(u"\\d+", u"g");
    digits.setLastIndex(3);
    EXPECT_EQ(joined(rt::match(u"a12b3c456", digits)), "12|3|456");
    EXPECT_EQ(digits.lastIndex(), 0);
    EXPECT_EQ(joined(rt::match(u"abc", digits)), "<null>");
    RegExp first(u"(\\d)(\\d)?");
    EXPECT_EQ(joined(rt::match(u"a1b", first)), "1|1|<null>");

    EXPECT_EQ(rt::search(u"abc1", RegExp(u"\\d")), 3);
    EXPECT_EQ(rt::search(u"abc", RegExp(u"\\d")), -1);
    RegExp g(u"b", u"g");
    g.setLastIndex(2);
    EXPECT_EQ(rt::search(u"abcb", g), 1);  // search ignores lastIndex

    struct Case {
        const char16_t* subject;
        const char16_t* pattern;
        int limit;
        const char* expected;
    } cases[] = {
        {u"a1b2c", u"\\d", -1, "a|b|c"},
        {u"a1b2c", u"(\\d)", -1, "a|1|b|2|c"},          // captures spliced in
        {u"a1b", u"(\\d)|(x)", -1, "a|1|<null>|b"},     // a group that did not take part
        {u"abc", u"", -1, "a|b|c"},
        {u"abc", u"x*", -1, "a|b|c"},
        {u"", u"x", -1, ""},                            // [""] ...
        {u"", u"x*", -1, "<none>"},                     // ... or [] when "" matches
        {u"a,b,,c", u",", -1, "a|b||c"},
        {u",a,", u",", -1, "|a|"},
        {u"a1b2c3d", u"\\d", 2, "a|b"},
        {u"a1b2c3d", u"(\\d)", 3, "a|1|b"},
        {u"abc", u"b", 0, "<none>"},
        {u"one  two\tthree", u"\\s+", -1, "one|two|three"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(u8(c.subject) + " /" + u8(c.pattern) + "/ " + std::to_string(c.limit));
        std::vector<String> parts = rt::split(c.subject, RegExp(c.pattern), c.limit);
        EXPECT_EQ(parts.empty() ? std::string("<none>") : joined(parts), c.expected);
    }
}

TEST(RegExpTest, FlagsAndSyntax) {
    struct Case {
        const char16_t* pattern;
        const char16_t* flags;
        const char16_t* subject;
        bool matches;
    } cases[] = {
        {u"abc", u"", u"ABC", false},
        {u"abc", u"i", u"xABCx", true},
        {u"^b", u"", u"a\nb", false},
        {u"^b", u"m", u"a\nb", true},
        {u"a$", u"", u"a\n", false},       // "$" only at the very end without m
        {u"a$", u"m", u"a\nb", true},
        {u"a.b", u"", u"a\nb", false},
        {u"a.b", u"s", u"a\nb", true},
        {u"a b # comment", u"x", u"ab", true},
        {u"a b", u"", u"ab", false},
        {u"^[\\u4e00-\\u9fa5]+$", u"", u"\u822a\u6d77", true},  // \uHHHH escapes
        {u"^[\\u4e00-\\u9fa5]+$", u"", u"ab", false},
        {u"\\x41", u"", u"A", true},
        {u"a[^]b", u"", u"a\nb", true},     // [^] is any unit
        {u"a[]b", u"", u"ab", false},       // [] matches nothing
        {u"(x)?\\1y", u"", u"y", true},     // a group that did not take part matches ""
        {u"^[-+]?\\d*\\.?\\d+(?:[eE][-+]?\\d+)?$", u"", u"-12.5e3", true},
        {u"^[-+]?\\d*\\.?\\d+(?:[eE][-+]?\\d+)?$", u"", u"12.", false},
        {u"abc", u"q", u"abc", true},       // unknown flag letters are ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(u8(c.pattern) + " /" + u8(c.flags) + " on " + u8(c.subject));
        EXPECT_EQ(RegExp(c.pattern, c.flags).test(c.subject), c.matches);
    }
    RegExp re(u"a/b", u"xsmig");
    EXPECT_TRUE(re.global() && re.ignoreCase() && re.multiline() && re.dotall() && re.extended());
    EXPECT_EQ(u8(re.toString()), "/a/b/gimsx");
    EXPECT_EQ(u8(re.source()), "a/b");
    EXPECT_EQ(u8(rt::getQualifiedClassName(Value(rt::make<RegExp>(u"a")))), "RegExp");
}

TEST(RegExpTest, CodeUnitsAndLoneSurrogates) {
    // Positions count UTF-16 units; a pair is two units and "." takes one of them.
    String ship = u"\U0001F6A2x";
    Ref<rt::RegExpMatch> m = RegExp(u"x").exec(ship);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->index, 2u);
    EXPECT_EQ(rt::toString(RegExp(u"^.").exec(ship)->get(0)).length(), 1u);

    // A lone surrogate in the subject and in the pattern.
    std::u16string lone = u"a";
    lone += char16_t(0xD800);
    lone += u"b";
    String subject(lone);
    EXPECT_EQ(rt::search(subject, RegExp(u"b")), 2);
    EXPECT_EQ(rt::search(subject, RegExp(u"\\ud800")), 1);
    String cleaned = rt::replace(subject, *rt::make<RegExp>(u"[\\ud800-\\udfff]", u"g"), String(u"?"));
    EXPECT_EQ(u8(cleaned), "a?b");
    EXPECT_EQ(rt::split(subject, RegExp(u"\\ud800")).size(), 2u);
}

TEST(RegExpTest, InvalidPatternRaisesError) {
    for (const char16_t* bad : {u"(", u"[a", u"a{2,1}", u"*a", u"(?<n", u"\\"}) {
        SCOPED_TRACE(u8(bad));
        try {
            RegExp re(bad);
            ADD_FAILURE() << "compiled";
        } catch (const rt::Error& e) {
            std::string msg = u8(e.message());
            EXPECT_EQ(msg.rfind("Invalid regular expression /" + u8(bad) + "/: ", 0), 0u) << msg;
            EXPECT_NE(msg.find(" at offset "), std::string::npos) << msg;
        }
    }
}

TEST(RegExpTest, CatastrophicBacktrackingEndsAsNoMatch) {
    const String subject = u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaac";
    // No "b" in the subject: ends at once.
    EXPECT_FALSE(RegExp(u"(a+)+b").test(subject));
    // Nothing the matcher can rule out up front: the backtracking limit ends it as no match.
    RegExp evil(u"^(a+)+$");
    EXPECT_FALSE(evil.test(subject));
    EXPECT_TRUE(rt::replace(subject, evil, String(u"x")) == subject);
    EXPECT_EQ(rt::split(subject, evil).size(), 1u);
    // The same expression still matches where it can.
    EXPECT_TRUE(evil.test(u"aaaa"));
}

}  // namespace
