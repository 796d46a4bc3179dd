/*
 * Pins down the client's text helpers, mostly through tables of inputs and expected results:
 * placeholder filling, display widths, number formatting, trimming, replacing and escaping. Many
 * rows sit on an edge, where a null String differs from an empty one, where a Chinese character
 * counts for more than a Latin one, or where a helper throws instead of returning. StringUtil and
 * MyString are called statically, while MyStringUtils is reached through its single instance.
 * Several helpers of the last two look alike but treat an empty pattern or a space differently, so
 * one cannot simply replace the other.
 */
#include <gtest/gtest.h>

#include "rt/TextField.h"

#include <string>

#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/utils/StringUtil.h"
#include "rt/Array.h"
#include "rt/Error.h"
#include "rt/Reflection.h"
#include "support/SingletonChecks.h"

namespace {

using com::norrik::utils::MyString;
using com::norrik::utils::MyStringUtils;
using game::utils::StringUtil;
using rt::String;
using rt::Value;

// Values are put in by rising index, each over the text as it then stands. So "{0}" with "{1}" and
// "z" becomes "{1}" and then "z", while "{1}" filled with "{0}" stays, as index 0 has already had
// its turn.
TEST(StringUtil, Substitute) {
    // An array given as the sole value serves as the list of values, so this one argument fills
    // both places of "{0}+{1}".
    auto list = rt::make<rt::Array>(std::initializer_list<Value>{Value(1), Value(2)});
    struct Case { String text; std::vector<Value> values; const char16_t* out; };
    // A placeholder without a value stays as written, and a value without a placeholder is
    // ignored. The eleven-value row makes sure that "{10}" is not taken for "{1}" followed by a
    // zero.
    const Case cases[] = {
        {u"{0}/{1}", {Value(3), Value(10)}, u"3/10"},
        {u"{0}{0}", {Value(u"a")}, u"aa"},
        {u"{0} {1}", {Value(u"x")}, u"x {1}"},
        {u"{0}+{1}", {Value(list)}, u"1+2"},
        {u"{0}", {Value(u"{1}"), Value(u"z")}, u"z"},           // a value brings in a later placeholder
        {u"{1}", {Value(u"{0}"), Value(u"{0}")}, u"{0}"},       // an earlier one stays
        {u"{0}", {Value(1.5), Value(u"unused")}, u"1.5"},
        {u"{0}|{1}|{2}", {Value(true), Value(rt::null), Value(2e21)}, u"true|null|2e+21"},
        {u"第{0}章：{1}的宝藏", {Value(3), Value(u"金色海湾")}, u"第3章：金色海湾的宝藏"},
        {u"{10}{1}", {Value(0), Value(1), Value(2), Value(3), Value(4), Value(5), Value(6), Value(7),
                      Value(8), Value(9), Value(u"ten")}, u"ten1"},
        {String(), {Value(1)}, u""},
        {u"plain", {}, u"plain"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toUtf8());
        EXPECT_EQ(StringUtil::substitute(c.text, c.values), String(c.out));
    }
    // The variadic form used across the client.
    EXPECT_EQ(StringUtil::substitute(u"{0}级{1}", 12, u"船"), String(u"12级船"));
    EXPECT_TRUE(StringUtil::substitute(String()).length() == 0);
}

// checkSpace holds for a text that is not empty and has no space in it; checkSpace2 holds once
// there is a character other than a space. A tab counts as an ordinary character for both, so "\t"
// passes.
TEST(StringUtil, BlankTests) {
    struct Case { const char16_t* text; bool checkSpace, checkSpace2; };
    const Case cases[] = {
        {u"", false, false}, {u"   ", false, false}, {u"a b", false, true},
        {u"ab", true, true}, {u" 海", false, true},    {u"\t", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(String(c.text).toUtf8());
        EXPECT_EQ(StringUtil::checkSpace(c.text), c.checkSpace);
        EXPECT_EQ(StringUtil::checkSpace2(c.text), c.checkSpace2);
    }
    // Null does not count as blank here: both throw, so a caller that may hold null has to test
    // for it first.
    EXPECT_THROW(StringUtil::checkSpace(String()), rt::TypeError);
    EXPECT_THROW(StringUtil::checkSpace2(String()), rt::TypeError);
}

TEST(MyString, DisplayWidthCountsTwoAbove255) {
    struct Case { String text; std::uint32_t width; };
    const Case cases[] = {
        {u"ab船长", 6}, {String(), 0}, {u"", 0}, {u"\u00e9", 1}, {u"\u00ff\u0100", 3}, {u"金色海湾 Bay", 12},
    };
    for (const auto& c : cases) EXPECT_EQ(MyString::getChineseAndEnglishLength(c.text), c.width) << c.text;
}

// A wide character is kept whole or left out, so the result can be narrower than asked. With 5,
// "ab船长" stops at "ab船", width 4, since the next character would bring it to 6.
TEST(MyString, CutToADisplayWidth) {
    struct Case { String text; std::uint32_t num; const char16_t* out; };
    const Case cases[] = {
        {u"ab船长", 6, u"ab船长"}, {u"ab船长", 5, u"ab船"}, {u"ab船长", 3, u"ab"}, {u"ab船长", 0, u""},
        {u"abc", 10, u"abc"},     {u"", 2, u""},          {String(), 4, u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MyString::getChineseAndEnglishLengthNewString(c.text, c.num), String(c.out)) << c.text << "/" << c.num;
}

// The sign must not count as a digit: -123 has four characters but gets no comma. The fraction is
// carried over ungrouped.
TEST(MyString, AddCommaGroupsTheIntegerDigits) {
    struct Case { double num; const char16_t* out; };
    const Case cases[] = {
        {1234567, u"1,234,567"}, {123456, u"123,456"}, {12, u"12"},       {1000, u"1,000"},
        {0, u"0"},               {-123, u"-123"},      {-1234, u"-1,234"}, {1234.5, u"1,234.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(MyString::addComma(c.num), String(c.out)) << c.num;
}

TEST(MyString, ByteLengths) {
    EXPECT_EQ(MyString::getByteLegthBad(u"ab"), 2);
    EXPECT_EQ(MyString::getByteLegthBad(u"船"), 2);  // cn-gb: two bytes per Chinese character
    EXPECT_EQ(MyString::getByteLegthBad(u"船", u"B", u"utf-8"), 3);
    // K and M divide by 1024 and 1024 * 1024 without rounding: 512 bytes are 0.5 K, and 1024 bytes
    // are 1/1024 M.
    EXPECT_EQ(MyString::getByteLegthBad(String(std::u16string(512, u'a')), u"K"), 0.5);
    EXPECT_EQ(MyString::getByteLegthBad(String(std::u16string(1024, u'a')), u"M"), 1.0 / 1024);

    // Ten thousand equal letters compress very well, so a loose upper bound is enough and the test
    // does not depend on the exact compressed size. In K the bound of 0.1 is 102.4 bytes.
    const String repeated(std::u16string(10000, u'a'));
    EXPECT_EQ(MyString::getByteLegth(repeated), 10000);
    EXPECT_LT(MyString::getByteLegth(repeated, true), 100);  // compressed first
    EXPECT_LT(MyString::getByteLegth(repeated, true, u"K"), 0.1);

    // The unit must be exactly one of the three capital letters. Lower case, a longer name and an
    // empty text are refused by both methods.
    for (const char16_t* bad : {u"b", u"KB", u""}) {
        try {
            MyString::getByteLegth(u"x", false, bad);
            // Without this line a call that returned normally would let the loop pass, since the
            // check of the message sits in the catch block.
            ADD_FAILURE() << String(bad);
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.message(), String(u"参数只能使用B、K、M"));
        }
        EXPECT_THROW(MyString::getByteLegthBad(u"x", bad), rt::Error);
    }
}

// The mask may stand anywhere in the value, as 长 does in the middle of 船长室. An empty mask does not
// hit, although a plain search finds an empty text in every text.
TEST(MyString, MaskTests) {
    struct Case { String value, mask; bool hit; };
    const Case cases[] = {
        {u"iPhone4,1", u"iPhone4", true}, {u"iPhone4", u"iPhone4", true}, {u"iPhone4", u"", false},
        {u"", u"iPhone4", false},         {u"iPh", u"iPhone4", false},    {String(), u"x", false},
        {u"x", String(), false},          {u"船长室", u"长", true},
    };
    for (const auto& c : cases) EXPECT_EQ(MyString::hasMaskString(c.value, c.mask), c.hit) << c.value << "/" << c.mask;

    // The wanted entry comes last, so the search has to get past a number and a null without
    // stopping or throwing.
    auto masks = rt::make<rt::Array>(std::initializer_list<Value>{Value(7), Value(rt::null), Value(u"iPad")});
    EXPECT_TRUE(MyString::hasMaskStringInList(u"iPad3,4", masks));
    EXPECT_FALSE(MyString::hasMaskStringInList(u"7", masks));  // a number is not a text
    EXPECT_FALSE(MyString::hasMaskStringInList(u"", masks));
    EXPECT_FALSE(MyString::hasMaskStringInList(u"iPad", nullptr));
}

TEST(MyString, Formatting) {
    EXPECT_EQ(MyString::getEventHtmlString(u"Go"), String(u"<a href='event:#'>Go</a>"));
    EXPECT_EQ(MyString::getEventHtmlString(String(), u"k"), String(u"<a href='event:k'>null</a>"));

    // Zeros are put in front until the text is keta characters long, and the sign counts as one of
    // them: -5 at 3 needs one zero and gives "0-5". A longer number is not cut.
    struct Zero { std::uint32_t keta; std::int32_t num; const char16_t* out; };
    for (const Zero& z : {Zero{2, 5, u"05"}, Zero{2, 12, u"12"}, Zero{2, 123, u"123"}, Zero{0, 5, u"5"},
                          Zero{3, -5, u"0-5"}})
        EXPECT_EQ(MyString::addZero(z.keta, z.num), String(z.out));

    // This pads the decimals and does not round, so 1.2345 keeps its four places at 2. A whole
    // number gets a point and one zero even when no places are asked for.
    struct Dec { std::uint32_t keta; double value; const char16_t* out; };
    for (const Dec& d : {Dec{2, 5, u"5.00"}, Dec{2, 1.5, u"1.50"}, Dec{2, 1.2345, u"1.2345"}, Dec{0, 5, u"5.0"}})
        EXPECT_EQ(MyString::addZeroFromDecimals(d.keta, d.value), String(d.out));

    // The rest of the text is lowered as well: "hELLO" gives "Hello". A first character without
    // case passes through unchanged.
    struct Up { const char16_t* in; const char16_t* out; };
    for (const Up& u : {Up{u"", u""}, Up{u"h", u"H"}, Up{u"hELLO", u"Hello"}, Up{u"船ABC", u"船abc"}})
        EXPECT_EQ(MyString::toFirstUpperCase(u.in), String(u.out));

    EXPECT_EQ(MyString::repeatString(u"海", 3), String(u"海海海"));
    // With nothing to repeat, the huge count does not matter. The same count with "ab" would need
    // 8,000,000,000 characters and is refused with an error.
    EXPECT_EQ(MyString::repeatString(u"", 4000000000u), String(u""));
    EXPECT_THROW(MyString::repeatString(u"ab", 4000000000u), rt::RangeError);
    EXPECT_EQ(MyString::replaceString(u"a/b/c", u"/", u"_"), String(u"a_b_c"));
    // An empty pattern puts the replacement between the characters here, whereas
    // MyStringUtils::replace leaves the text alone.
    EXPECT_EQ(MyString::replaceString(u"abc", u"", u"-"), String(u"a-b-c"));
    EXPECT_EQ(MyString::getClassName(Value(rt::make<rt::Array>())), String(u"Array"));
    EXPECT_EQ(MyString::getClassName(Value(3)), String(u"int"));
}

// An empty text passes all three tests, so callers that need content must check for it themselves.
// Letters may include spaces, and the number test accepts digits with several points, so passing
// it does not mean that the text parses as a number.
TEST(MyString, CharacterClasses) {
    struct Case { const char16_t* text; bool letter, number, uint; };
    const Case cases[] = {
        {u"", true, true, true},           {u"abc XYZ", true, false, false}, {u"1.2.3", false, true, false},
        {u"123", false, true, true},       {u"12a", false, false, false},   {u"船", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(String(c.text).toUtf8());
        EXPECT_EQ(MyString::isOnlyLetter(c.text), c.letter);
        EXPECT_EQ(MyString::isOnlyNumber(c.text), c.number);
        EXPECT_EQ(MyString::isOnlyUint(c.text), c.uint);
    }
    EXPECT_THROW(MyString::isOnlyUint(String()), rt::TypeError);
}

// The size is in units of 1024 characters, not bytes: 2500 characters give 1024 + 1024 + 452.
// Counted as UTF-8, at three bytes each, they would need eight chunks.
TEST(MyString, SplitAboutSize) {
    std::u16string text(2500, u'海');
    auto chunks = MyString::splitAboutSize(String(text), 1);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].length(), 1024u);
    EXPECT_EQ(chunks[1].length(), 1024u);
    EXPECT_EQ(chunks[2].length(), 452u);
    EXPECT_TRUE(MyString::splitAboutSize(u"", 1).empty());
    // A size of 0 ends with an empty list instead of cutting chunks of no length for ever.
    EXPECT_TRUE(MyString::splitAboutSize(u"abc", 0).empty());
}

TEST(MyStringUtils, SingleInstance) {
    EXPECT_EQ(MyStringUtils::getInstance(), MyStringUtils::getInstance());
    // Checked while compiling, so a break of this rule stops the build and not just the test.
    static_assert(ClosedSingleton<MyStringUtils>);
}

// trim takes off tabs and line ends as well as spaces, while the two one-sided methods remove
// spaces alone: "  \tx " loses its two spaces and stops at the tab. A null text trims to an empty
// one.
TEST(MyStringUtils, TrimAndTests) {
    const MyStringUtils& u = *MyStringUtils::getInstance();
    EXPECT_EQ(u.trim(u"\t 船长\n"), String(u"船长"));
    EXPECT_EQ(u.trim(u" \r\f\n"), String(u""));
    EXPECT_EQ(u.trim(String()), String(u""));
    EXPECT_EQ(u.trim(u"\u3000x"), String(u"\u3000x"));  // only the five white-space characters
    EXPECT_EQ(u.trimLeadingWhitespace(u"  \tx "), String(u"\tx "));
    EXPECT_EQ(u.trimTrailingWhitespace(u" x\t  "), String(u" x\t"));
    EXPECT_EQ(u.trimLeadingWhitespace(u"   "), String(u""));

    // Case and surrounding blanks are ignored, but the accepted words are a fixed set. "on" is not
    // among them and counts as false, as does null.
    struct Bool { String text; bool value; };
    for (const Bool& b : {Bool{u"  YES ", true}, Bool{u"t", true}, Bool{u"1", true}, Bool{u"True", true},
                          Bool{u"on", false}, Bool{String(), false}, Bool{u"", false}})
        EXPECT_EQ(u.booleanValue(b.text), b.value) << b.text;

    // Digits must follow a point or an exponent mark, while none are needed before the point:
    // "+.5" passes and "1." fails. The text is not trimmed first, so even a closing line break
    // makes it fail.
    struct Num { const char16_t* text; bool numeric; };
    for (const Num& n : {Num{u"12", true}, Num{u"-1.5", true}, Num{u"+.5", true}, Num{u"1e10", true},
                         Num{u"2.5E-3", true}, Num{u"1.", false}, Num{u".", false}, Num{u"1e", false},
                         Num{u"1.2.3", false}, Num{u"0x10", false}, Num{u" 1", false}, Num{u"", false},
                         Num{u"1\n", false}})
        EXPECT_EQ(u.isNumeric(n.text), n.numeric) << String(n.text);

    EXPECT_TRUE(u.isEmpty(String()));
    EXPECT_TRUE(u.isEmpty(u" \t"));
    EXPECT_FALSE(u.isEmpty(u" 海 "));
}

// The plain methods compare case and the IgnoreCase ones do not: "MAP" ends "HarborMap" for the
// latter alone. A null source or an affix longer than the source gives false instead of an error.
TEST(MyStringUtils, PrefixSuffixAndEquality) {
    const MyStringUtils& u = *MyStringUtils::getInstance();
    struct Case { String src, affix; bool starts, startsIc, ends, endsIc; };
    const Case cases[] = {
        {u"HarborMap", u"Harbor", true, true, false, false},
        {u"HarborMap", u"harbor", false, true, false, false},
        {u"HarborMap", u"MAP", false, false, false, true},
        {u"ab", u"abc", false, false, false, false},
        {u"  ab", u"  ", false, false, false, false},  // a blank affix never matches
        {String(), u"a", false, false, false, false},
        {u"船长室", u"室", false, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.src.toUtf8() + "/" + c.affix.toUtf8());
        EXPECT_EQ(u.startsWith(c.src, c.affix), c.starts);
        EXPECT_EQ(u.startsWithIgnoreCase(c.src, c.affix), c.startsIc);
        EXPECT_EQ(u.endsWith(c.src, c.affix), c.ends);
        EXPECT_EQ(u.endsWithIgnoreCase(c.src, c.affix), c.endsIc);
    }
    EXPECT_TRUE(u.equals(String(), String()));
    // equals keeps null and empty text apart, though isEmpty and trim treat them alike.
    EXPECT_FALSE(u.equals(String(), u""));
    EXPECT_TRUE(u.equalsIgnoreCase(u"aBc", u"AbC"));
    EXPECT_TRUE(u.contains(u"a/b", u"/"));
    // Unlike the prefix and suffix tests, contains does not accept a null source.
    EXPECT_THROW(u.contains(String(), u"/"), rt::TypeError);
}

// With all set, replacing repeats until the pattern is gone: "aab" becomes "ab" and then "b". That
// cannot end when the replacement holds the pattern itself, so such a case gets a single pass, and
// "a.b.c" gives "a..b..c".
TEST(MyStringUtils, Replace) {
    const MyStringUtils& u = *MyStringUtils::getInstance();
    struct Case { const char16_t *src, *from, *to; bool all; const char16_t* out; };
    const Case cases[] = {
        {u"a/b/c", u"/", u"_", false, u"a_b/c"},
        {u"a/b/c", u"/", u"_", true, u"a_b_c"},
        {u"aab", u"ab", u"b", true, u"b"},                      // a new occurrence is replaced too
        {u"assets/img/zh/a.png", u"/zh/", u"/en/", true, u"assets/img/en/a.png"},
        {u"xyz", u"q", u"r", true, u"xyz"},
        {u"海海海", u"海", u"", true, u""},
        // Forms that never settled before: each now ends.
        {u"abc", u"", u"-", true, u"abc"},                     // empty pattern: nothing to do
        {u"abc", u"", u"-", false, u"abc"},
        {u"a.b.c", u".", u"..", true, u"a..b..c"},             // replacement holds the pattern: one pass
        {u"aXa", u"a", u"ba", true, u"baXba"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(String(c.src).toUtf8() + " " + String(c.from).toUtf8() + "->" + String(c.to).toUtf8());
        EXPECT_EQ(u.replace(c.src, c.from, c.to, c.all), String(c.out));
    }
    // The first pass gives "baba", which holds "ab" again in the middle; replacing that gives
    // "bbaa", where the pattern no longer occurs.
    EXPECT_EQ(u.replace(u"abab", u"ab", u"ba", true), String(u"bbaa"));  // same length: settles
    EXPECT_EQ(u.replaceAll(u"a/b/c", u"/", u"_"), String(u"a_b_c"));
    // replaceAll does not share the rule of replace for an empty pattern: it puts the replacement
    // between the characters.
    EXPECT_EQ(u.replaceAll(u"abc", u"", u"_"), String(u"a_b_c"));
}

// Two leading a's take three replacements: "aab", "abba", "bbaba", "bbbbaa". Each further a about
// doubles the work and the length, so the method gives up with an error rather than return a
// half-replaced text.
TEST(MyStringUtils, ReplaceThatGrowsWithoutEndIsRefused) {
    const MyStringUtils& u = *MyStringUtils::getInstance();
    // "ab" -> "bba" settles, but needs 2^n rounds for n leading a's: far too many for 40.
    EXPECT_EQ(u.replace(u"aab", u"ab", u"bba", true), String(u"bbbbaa"));
    EXPECT_THROW(u.replace(String(std::u16string(40, u'a') + u"b"), u"ab", u"bba", true), rt::RangeError);
}

// Spaces are encoded too, as "&nbsp;", and decoding turns them back into plain spaces; otherwise
// the round trip would not give the same text.
TEST(MyStringUtils, XmlEntitiesRoundTrip) {
    const MyStringUtils& u = *MyStringUtils::getInstance();
    String text = u"a<b & 'c' \u00df";
    String encoded = u.encodeXML(text);
    EXPECT_EQ(encoded, String(u"a&lt;b&nbsp;&amp;&nbsp;&apos;c&apos;&nbsp;&szlig;"));
    EXPECT_EQ(u.decodeXML(encoded), text);
    // Because of that order "&amp;lt;" loses two layers in one call: first it becomes "&lt;", then
    // "<".
    EXPECT_EQ(u.decodeXML(u"&amp;lt;"), String(u"<"));  // "&amp;" is decoded first
    EXPECT_EQ(u.newMyString(u"\"x\""), String(u"&quot;x&quot;"));
}

// Unlike encodeXML, escapeHtml leaves spaces as they are, so the trailing space of the name is
// still a plain one in the result.
TEST(MyStringUtils, EscapeHtmlMakesAValueShowAsWritten) {
    const MyStringUtils& u = *MyStringUtils::getInstance();
    const String name = u"<a href='event:x'>Tom & \"Jo\"</a> ";
    EXPECT_EQ(u.escapeHtml(name), String(u"&lt;a href=&apos;event:x&apos;&gt;Tom &amp; &quot;Jo&quot;&lt;/a&gt; "));
    auto field = rt::make<rt::TextField>();
    // The field parses the markup, so getting the name back unchanged shows that its own tags and
    // quotes were read as text, while the surrounding b tags were not.
    field->setHtmlText(u"<b>" + u.escapeHtml(name) + u"</b>");
    EXPECT_EQ(field->text(), name);
    EXPECT_EQ(u.escapeHtml(rt::String()), String(u"")) << "a missing name shows nothing";
}

TEST(MyStringUtils, ForwardedTextOperations) {
    const MyStringUtils& u = *MyStringUtils::getInstance();
    EXPECT_EQ(u.indexOf(u"abcabc", u"c", 3), 5);
    EXPECT_EQ(u.lastIndexOf(u"abcabc", u"a"), 3);
    // The start index limits a backward search: from 2, the match at 3 is out of reach and the one
    // at 0 is found.
    EXPECT_EQ(u.lastIndexOf(u"abcabc", u"a", 2), 0);
    EXPECT_EQ(u.subString(u"船长室", 1), String(u"长室"));
    // Bounds in the wrong order are swapped, so 4 and 1 take the characters 1 to 3. In substr
    // below, the second number is a length, and a negative start counts from the end.
    EXPECT_EQ(u.subString(u"abcdef", 4, 1), String(u"bcd"));
    EXPECT_EQ(u.substr(u"abcdef", -2), String(u"ef"));
    EXPECT_EQ(u.substr(u"abcdef", 1, 2), String(u"bc"));
    EXPECT_EQ(u.split(u"a,b", u","), (std::vector<String>{u"a", u"b"}));
    EXPECT_EQ(u.toArray(u"ab", u""), (std::vector<String>{u"a", u"b"}));
    EXPECT_EQ(u.reverse(u"船ab"), String(u"ba船"));
    // An index past the end is no error: charAt gives an empty text and charCodeAt gives 0.
    EXPECT_EQ(u.charAt(u"ab", 5), String(u""));
    EXPECT_EQ(u.charCodeAt(u"ab", 5), 0);
    EXPECT_EQ(u.charCodeAt(u"海", 0), 0x6d77);
    EXPECT_EQ(u.encodeUTF(u"海 a/"), String(u"%E6%B5%B7%20a%2F"));
    EXPECT_EQ(u.decodeUTF(u"%E6%B5%B7%20a%2F"), String(u"海 a/"));
    // The byte E6 opens a three-byte UTF-8 sequence, and here the third byte is missing.
    EXPECT_THROW(u.decodeUTF(u"%E6%B5"), rt::URIError);
    // These placeholders count from 1, and each value fills one occurrence, so the second "{#1}"
    // stays. StringUtil::substitute counts from 0 and fills repeated ones too.
    EXPECT_EQ(u.replaceVariableWithParams(u"{#1}-{#2}-{#1}", u"x", 2), String(u"x-2-{#1}"));
    EXPECT_EQ(u.replaceVariableWithParams(u"{#1}", Value(rt::null)), String(u"null"));
}

}  // namespace
