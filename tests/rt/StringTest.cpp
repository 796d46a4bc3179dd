/*
 * Checks a string of UTF-16 code units together with its UTF-8 conversion, search, slicing, case
 * mapping and URI escaping. The tests do not depend on one another: they share only constants, a
 * conversion helper and the read-only kMixed, so they can run alone or in a different order.
 * Several are tables of literal inputs and expected texts, walked by a loop whose trace names the
 * failing row. Results are often compared through view(), which checks code units, with the null
 * state then tested separately where it matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "rt/Error.h"
#include "rt/String.h"
#include "rt/Utf8.h"

using rt::String;

namespace {

// NaN does not mean the same to every argument: as a position in charAt or substring it counts as
// 0, as a substr length it gives an empty text, and as the start of lastIndexOf it searches from
// the end.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Copies each part into an owning u16string so that whole vectors compare by text. The null state
// is lost on the way, so a test using this cannot tell a null part from an empty one.
std::vector<std::u16string> units(const std::vector<String>& parts) {
    std::vector<std::u16string> out;
    for (const String& p : parts) out.emplace_back(p.view());
    return out;
}

// "中文😀": two BMP units then a surrogate pair.
const String kMixed(u"中文\U0001F600");

}  // namespace

TEST(StringTest, NullIsDistinctFromEmpty) {
    // A default-constructed String is null, while empty() and a u"" literal both give a real,
    // empty text. isEmpty() is true for all three, so only isNull() or == can tell them apart.
    String null, empty = String::empty(), literal(u"");
    EXPECT_TRUE(null.isNull());
    EXPECT_FALSE(empty.isNull());
    EXPECT_FALSE(literal.isNull());
    EXPECT_TRUE(null.isEmpty());
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_NE(null, empty);
    EXPECT_EQ(empty, literal);
    // The cast selects the char16_t pointer constructor, for which a null pointer yields a null
    // String rather than an empty one.
    EXPECT_EQ(null, String(static_cast<const char16_t*>(nullptr)));
    // Operations treat null as "" and never give null back.
    EXPECT_EQ(null + String(u"a"), String(u"a"));
    EXPECT_FALSE((null + null).isNull());
    EXPECT_FALSE(null.trim().isNull());
    EXPECT_EQ(null.length(), 0u);
    EXPECT_EQ(null.toUtf8(), "");
}

TEST(StringTest, ComparesWithLiteralsByCodeUnitsAndKeepsNullApart) {
    // The explicit length keeps all four units of withNul. A literal ends at its first NUL, so
    // u"ok" is two units long and the comparison must not stop at the NUL inside the string and
    // report a match.
    String null, empty = String::empty(), ok(u"ok"), withNul(std::u16string(u"ok\0x", 4));
    const char16_t* none = nullptr;
    struct Case { const String& s; const char16_t* literal; bool equal; };
    const Case cases[] = {
        {ok, u"ok", true},     {ok, u"o", false},   {ok, u"okk", false}, {ok, u"OK", false},
        {empty, u"", true},    {null, u"", false},  {null, none, true},  {empty, none, false},
        {withNul, u"ok", false},
    };
    // Both operand orders and both operators are checked on each row, so an overload that
    // disagrees with the others shows up.
    for (const auto& c : cases) {
        EXPECT_EQ(c.s == c.literal, c.equal) << c.s;
        EXPECT_EQ(c.literal == c.s, c.equal) << c.s;
        EXPECT_EQ(c.s != c.literal, !c.equal) << c.s;
        EXPECT_EQ(c.literal != c.s, !c.equal) << c.s;
    }
}

TEST(StringTest, CopiesShareTheBuffer) {
    String a(u"船长");
    String b = a;
    // Equal data() pointers prove sharing, which == could not, since it would also hold for a
    // separate copy of the text.
    EXPECT_EQ(a.data(), b.data());
    // Operations that change nothing give the same text back without copying.
    EXPECT_EQ(a.trim().data(), a.data());
    // These two characters have no case, so the upper-case text is identical and the original
    // buffer can be returned.
    EXPECT_EQ(a.toUpperCase().data(), a.data());
    EXPECT_EQ(a.substring(0).data(), a.data());
}

TEST(StringTest, Utf8RoundTripAndReplacement) {
    // One sequence of each length, from one byte to four: ten bytes become five units, because the
    // last character needs a surrogate pair.
    std::string utf8 = "A\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80";  // A é 中 😀
    String s = String::fromUtf8(utf8);
    EXPECT_EQ(s.view(), std::u16string_view(u"A\u00E9\u4E2D\U0001F600"));
    EXPECT_EQ(s.length(), 5u);
    EXPECT_EQ(s.toUtf8(), utf8);

    // A broken sequence costs one U+FFFD for the longest start that could still have become valid.
    // E4 B8 is such a start and gives one; after ED the byte A0 is already out of range, so ED A0
    // 80 gives three.
    struct Case {
        std::string bytes;
        std::u16string text;
    } bad[] = {
        {"a\x80z", u"a\uFFFDz"},                // stray continuation byte
        {"\xC0\xAF", u"\uFFFD\uFFFD"},          // overlong lead
        {"\xE4\xB8", u"\uFFFD"},                // truncated sequence at the end
        {"\xE4\xB8z", u"\uFFFDz"},              // truncated sequence before ASCII
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"}, // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
        {"\xFF", u"\uFFFD"},
    };
    for (const Case& c : bad) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(String::fromUtf8(c.bytes).view(), std::u16string_view(c.text));
        // Each of them is ill-formed alone, after eight ASCII bytes and before them.
        EXPECT_FALSE(rt::isWellFormedUtf8(c.bytes));
        EXPECT_FALSE(rt::isWellFormedUtf8("abcdefgh" + c.bytes));
        EXPECT_FALSE(rt::isWellFormedUtf8(c.bytes + "abcdefghijklmnop"));
        // The same within a text too long to be decoded on the stack.
        const std::string longer = std::string(300, 'a') + c.bytes + std::string(9, 'z');
        // The padding follows the broken bytes directly, so a sequence cut off at the end of the
        // input is here cut off by a "z" and must still give the same replacement.
        EXPECT_EQ(String::fromUtf8(longer).view(), std::u16string(300, u'a') + c.text + std::u16string(9, u'z'));
    }
    // Well-formed text is given back as it came, whatever its length.
    for (const std::string& good : {std::string(), utf8, std::string(17, 'a'), std::string(7, 'a') + utf8 + std::string(9, 'b'),
                                    std::string("\0\0", 2), std::string(255, 'a') + utf8, std::string(300, 'a') + utf8}) {
        SCOPED_TRACE(good);
        EXPECT_TRUE(rt::isWellFormedUtf8(good));
        EXPECT_EQ(String::fromUtf8(good).toUtf8(), good);
    }

    // Lone surrogates become U+FFFD on the way out.
    EXPECT_EQ(String(u"a\xD800z").toUtf8(), "a\xEF\xBF\xBDz");
    EXPECT_EQ(String(u"\xDC00").toUtf8(), "\xEF\xBF\xBD");
    // The cut falls between the two halves of the emoji, so the third unit is a lone lead
    // surrogate and is written as EF BF BD.
    EXPECT_EQ(kMixed.substring(0, 3).toUtf8(), "\xE4\xB8\xAD\xE6\x96\x87\xEF\xBF\xBD");
}

TEST(StringTest, CodeUnitsAndCharacters) {
    EXPECT_EQ(kMixed.length(), 4u);
    EXPECT_EQ(kMixed.charAt(0), String(u"中"));
    EXPECT_EQ(kMixed.charAt(2).view(), std::u16string_view(u"\xD83D"));  // half of the pair
    EXPECT_EQ(kMixed.charAt(2).length(), 1u);
    EXPECT_EQ(kMixed.charAt(4), String(u""));
    EXPECT_EQ(kMixed.charAt(-1), String(u""));
    EXPECT_EQ(kMixed.charAt(kNaN), String(u"中"));
    // Fractions are dropped, not rounded: 1.9 reads unit 1.
    EXPECT_EQ(kMixed.charAt(1.9), String(u"文"));
    EXPECT_EQ(kMixed.charCodeAt(0), 0x4E2D);
    // 0x1F600 less 0x10000 is 0xF600, whose low ten bits are 0x200; added to 0xDC00 they give the
    // trail unit 0xDE00.
    EXPECT_EQ(kMixed.charCodeAt(3), 0xDE00);
    // Past the end there is no unit to report, so the result is NaN, where charAt gives an empty
    // text.
    EXPECT_TRUE(std::isnan(kMixed.charCodeAt(4)));
    EXPECT_EQ(String::fromCodePoint(0x1F600).view(), std::u16string_view(u"\U0001F600"));
    EXPECT_EQ(String::fromCharCode(u'x'), String(u"x"));
    EXPECT_THROW(String::fromCodePoint(0x110000), rt::RangeError);
}

TEST(StringTest, SubstringSubstrSlice) {
    // Each digit equals its own index, so the expected texts show the ranges directly. slice
    // counts negative ends from the length: slice(-4, -1) becomes 6 to 9 and gives "678".
    // substring turns negatives into 0 and swaps reversed ends, and the second argument of substr
    // is a length, not an end.
    const String s(u"0123456789");
    struct Case {
        const char* what;
        String got;
        const char16_t* want;
    } cases[] = {
        {"substring plain", s.substring(2, 5), u"234"},
        {"substring swaps", s.substring(5, 2), u"234"},
        {"substring clamps negative", s.substring(-3, 2), u"01"},
        {"substring clamps end", s.substring(8, 100), u"89"},
        {"substring NaN is 0", s.substring(kNaN, 3), u"012"},
        {"substring to end", s.substring(7), u"789"},
        {"substring infinity", s.substring(3, kInf), u"3456789"},
        {"substr plain", s.substr(2, 3), u"234"},
        {"substr negative start", s.substr(-3, 2), u"78"},
        {"substr very negative start", s.substr(-30, 2), u"01"},
        {"substr negative length", s.substr(2, -1), u""},
        {"substr to end", s.substr(6), u"6789"},
        {"substr past end", s.substr(20, 3), u""},
        {"substr NaN length", s.substr(1, kNaN), u""},
        {"slice plain", s.slice(2, 5), u"234"},
        {"slice negative both", s.slice(-4, -1), u"678"},
        {"slice does not swap", s.slice(5, 2), u""},
        {"slice negative start only", s.slice(-2), u"89"},
        {"slice fractions truncate", s.slice(1.7, 3.2), u"12"},
        {"Chinese substring", kMixed.substring(1, 2), u"文"},
        {"slice splits the pair", kMixed.slice(-1), u"\xDE00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got.view(), std::u16string_view(c.want));
        // An empty range must still be a real text, as comparing views alone would not show a null
        // result.
        EXPECT_FALSE(c.got.isNull());
    }
}

TEST(StringTest, IndexOfAndLastIndexOf) {
    // Matches for the first character lie at 0, 2 and 4, and for the second at 1 and 3.
    const String s(u"船长船长船");
    const String ship(u"船");
    EXPECT_EQ(s.indexOf(ship), 0);
    EXPECT_EQ(s.indexOf(ship, 1), 2);
    EXPECT_EQ(s.indexOf(ship, -5), 0);
    EXPECT_EQ(s.indexOf(ship, 5), -1);
    EXPECT_EQ(s.indexOf(String(u"长船"), 2), 3);
    EXPECT_EQ(s.indexOf(String(u"x")), -1);
    EXPECT_EQ(s.indexOf(String(u""), 3), 3);
    // An empty pattern matches at the start position once that is limited to the length, so 99
    // becomes 5.
    EXPECT_EQ(s.indexOf(String(u""), 99), 5);
    EXPECT_EQ(s.lastIndexOf(ship), 4);
    // The second argument is the last index at which a match may begin: with 3 allowed, the match
    // at 2 wins over the one at 4.
    EXPECT_EQ(s.lastIndexOf(ship, 3), 2);
    EXPECT_EQ(s.lastIndexOf(ship, 0), 0);
    EXPECT_EQ(s.lastIndexOf(ship, -1), 0);
    EXPECT_EQ(s.lastIndexOf(String(u"长"), 0), -1);
    EXPECT_EQ(s.lastIndexOf(ship, kNaN), 4);
    EXPECT_EQ(kMixed.indexOf(String(u"\xDE00")), 3);  // a half of a pair is found by units
    EXPECT_TRUE(s.contains(String(u"长船")));
    EXPECT_TRUE(s.startsWith(String(u"船长")));
    EXPECT_FALSE(s.startsWith(String(u"长")));
    EXPECT_TRUE(s.endsWith(String(u"长船")));
    EXPECT_TRUE(s.endsWith(String(u"")));
    // The suffix is longer than the text, so a start computed as the difference of the lengths
    // would fall below zero.
    EXPECT_FALSE(String(u"a").endsWith(String(u"ba")));
}

TEST(StringTest, Split) {
    using V = std::vector<std::u16string>;
    // The outer parentheses keep the commas inside the braces from being taken as separators of
    // macro arguments.
    EXPECT_EQ(units(String(u"a,b,,c").split(String(u","))), (V{u"a", u"b", u"", u"c"}));
    // The limit cuts the list after two parts; the rest of the text is dropped, not joined to the
    // last part.
    EXPECT_EQ(units(String(u"a,b,,c").split(String(u","), 2)), (V{u"a", u"b"}));
    EXPECT_EQ(units(String(u"a,b").split(String(u","), 0)), V{});
    EXPECT_EQ(units(String(u",a,").split(String(u","))), (V{u"", u"a", u""}));
    EXPECT_EQ(units(String(u"a||b").split(String(u"||"))), (V{u"a", u"b"}));
    EXPECT_EQ(units(String(u"abc").split(String(u"x"))), V{u"abc"});
    // An empty text has one empty part when the separator is not empty, but no parts at all when
    // it is.
    EXPECT_EQ(units(String(u"").split(String(u","))), V{u""});
    EXPECT_EQ(units(String(u"").split(String(u""))), V{});
    // An empty separator gives code units: the pair comes apart.
    EXPECT_EQ(units(kMixed.split(String(u""))), (V{u"中", u"文", u"\xD83D", u"\xDE00"}));
    EXPECT_EQ(units(kMixed.split(String(u""), 2)), (V{u"中", u"文"}));
    EXPECT_EQ(units(String(u"中,文").split(String(u","))), (V{u"中", u"文"}));
    // A null separator leaves the text whole.
    EXPECT_EQ(units(String(u"a,b").split(String())), V{u"a,b"});
}

// Mapping goes unit for unit, so ß stays as it is in upper case instead of growing to two letters.
// It is not reversible either: ς and σ both become Σ, which goes back to σ.
TEST(StringTest, CaseMappingKeepsLength) {
    struct Case {
        const char16_t* in;
        const char16_t* upper;
        const char16_t* lower;
    } cases[] = {
        {u"Hello, World 1", u"HELLO, WORLD 1", u"hello, world 1"},
        {u"àéîõü ÿ ÷×", u"ÀÉÎÕÜ Ÿ ÷×", u"àéîõü ÿ ÷×"},
        {u"ßµ", u"ßΜ", u"ßµ"},
        {u"Straße Ā ā Ł ł", u"STRAßE Ā Ā Ł Ł", u"straße ā ā ł ł"},
        {u"αβγ Σς ά", u"ΑΒΓ ΣΣ Ά", u"αβγ σς ά"},
        {u"Привет Ёё", u"ПРИВЕТ ЁЁ", u"привет ёё"},
        {u"中文船长 ｂ", u"中文船长 Ｂ", u"中文船长 ｂ"},
        {u"\U0001F600x", u"\U0001F600X", u"\U0001F600x"},
    };
    for (const Case& c : cases) {
        String s(c.in);
        SCOPED_TRACE(s.toUtf8());
        EXPECT_EQ(s.toUpperCase().view(), std::u16string_view(c.upper));
        EXPECT_EQ(s.toLowerCase().view(), std::u16string_view(c.lower));
        EXPECT_EQ(s.toUpperCase().length(), s.length());
    }
}

TEST(StringTest, TrimRemovesTheWhiteSpaceSet) {
    EXPECT_EQ(String(u" \t\r\n\f\v\u00A0\uFEFF\u3000\u2028\u2029 中 文 \u3000\n").trim(), String(u"中 文"));
    EXPECT_EQ(String(u"  ").trim(), String(u""));
    EXPECT_EQ(String(u"\u200Bx").trim(), String(u"\u200Bx"));  // zero width space is not white space
    EXPECT_TRUE(rt::isTrimSpace(u'\u3000'));
    EXPECT_FALSE(rt::isTrimSpace(u'x'));
}

TEST(StringTest, ReplaceAllJoinConcat) {
    EXPECT_EQ(String(u"a.b.c").replaceAll(String(u"."), String(u"::")), String(u"a::b::c"));
    // Matches are taken from the left without overlap: the first two units become "b", the search
    // goes on at index 2, and the single "a" left there no longer matches.
    EXPECT_EQ(String(u"aaa").replaceAll(String(u"aa"), String(u"b")), String(u"ba"));
    EXPECT_EQ(String(u"abc").replaceAll(String(u"x"), String(u"y")), String(u"abc"));
    // An empty pattern matches before each unit and once more at the end, so two units receive
    // three insertions.
    EXPECT_EQ(String(u"ab").replaceAll(String(u""), String(u"-")), String(u"-a-b-"));
    EXPECT_EQ(String(u"a{0}b{0}").replaceAll(String(u"{0}"), String(u"船")), String(u"a船b船"));
    // A null part counts as empty but keeps its place, hence the two separators in a row.
    EXPECT_EQ(String::join({String(u"a"), String(), String(u"c")}, String(u", ")), String(u"a, , c"));
    EXPECT_EQ(String::join({}, String(u",")), String(u""));
    EXPECT_EQ(String(u"中") + String(u"文"), String(u"中文"));
    String s(u"a");
    s += String(u"b");
    EXPECT_EQ(s, String(u"ab"));
    EXPECT_LT(String(u"B"), String(u"a"));  // code unit order
    // The two strings are built separately, so the hash must come from the text and not from the
    // address of the buffer.
    EXPECT_EQ(String(u"中文").hash(), String(std::u16string(u"中文")).hash());
}

TEST(StringTest, EncodeURIComponent) {
    // The component form escapes the delimiters of a URI, while the uri form leaves them readable.
    // Both escape "%", so text encoded twice does not come back with one decoding.
    struct Case {
        const char16_t* in;
        const char16_t* component;
        const char16_t* uri;
    } cases[] = {
        {u"abcXYZ019-_.!~*'()", u"abcXYZ019-_.!~*'()", u"abcXYZ019-_.!~*'()"},
        {u"a b&c=d/e?f#g", u"a%20b%26c%3Dd%2Fe%3Ff%23g", u"a%20b&c=d/e?f#g"},
        {u";:@+$,", u"%3B%3A%40%2B%24%2C", u";:@+$,"},
        {u"中文", u"%E4%B8%AD%E6%96%87", u"%E4%B8%AD%E6%96%87"},
        {u"é%", u"%C3%A9%25", u"%C3%A9%25"},
        {u"\U0001F600", u"%F0%9F%98%80", u"%F0%9F%98%80"},
        {u"", u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(String(c.in).toUtf8());
        EXPECT_EQ(rt::encodeURIComponent(String(c.in)).view(), std::u16string_view(c.component));
        EXPECT_EQ(rt::encodeURI(String(c.in)).view(), std::u16string_view(c.uri));
        EXPECT_EQ(rt::decodeURIComponent(rt::encodeURIComponent(String(c.in))), String(c.in));
    }
    // A surrogate without its partner has no UTF-8 form. The last row holds both halves in the
    // wrong order, which is no pair either.
    for (const char16_t* lone : {u"a\xD800", u"\xD800z", u"\xDC00", u"\xDE00\xD83D"}) {
        EXPECT_THROW(rt::encodeURIComponent(String(lone)), rt::URIError);
        EXPECT_THROW(rt::encodeURI(String(lone)), rt::URIError);
    }
    // EXPECT_THROW gives no access to the exception object, so name and message are read in a
    // handler. ADD_FAILURE reports the case where nothing was thrown.
    try {
        rt::encodeURIComponent(String(u"\xD800"));
        ADD_FAILURE();
    } catch (const rt::URIError& e) {
        EXPECT_EQ(e.name(), String(u"URIError"));
        EXPECT_FALSE(e.message().isEmpty());
    }
}

TEST(StringTest, DecodeURIComponent) {
    // Hex digits are accepted in either case, and escapes may stand beside characters that were
    // never escaped.
    EXPECT_EQ(rt::decodeURIComponent(String(u"a%20b%2fc%2F")), String(u"a b/c/"));
    EXPECT_EQ(rt::decodeURIComponent(String(u"%e4%b8%ad文")), String(u"中文"));
    EXPECT_EQ(rt::decodeURIComponent(String(u"a+b")), String(u"a+b"));  // "+" stays
    EXPECT_EQ(rt::decodeURIComponent(String(u"%F0%9F%98%80")).view(), std::u16string_view(u"\U0001F600"));
    // Where fromUtf8 replaces ill-formed bytes by U+FFFD, decoding escapes refuses them with an
    // exception.
    const char16_t* malformed[] = {
        u"%", u"%2", u"a%zz", u"%G0",
        u"%E4%B8",        // truncated sequence
        u"%E4%B8x",       // not followed by an escape
        u"%E4%41%AD",     // a non-continuation byte
        u"%80",           // a lone continuation byte
        u"%C0%80",        // overlong
        u"%ED%A0%80",     // an encoded surrogate
        u"%F4%90%80%80",  // above U+10FFFF
        u"%FF",
    };
    for (const char16_t* m : malformed) {
        SCOPED_TRACE(String(m).toUtf8());
        EXPECT_THROW(rt::decodeURIComponent(String(m)), rt::URIError);
    }
}
