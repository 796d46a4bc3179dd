/*
 * Text operations on UTF-16 strings that leave their arguments untouched and hand back new values.
 * Null handling follows two patterns: methods that go through need() fail on a null text, while
 * the tests built on isEmpty() or lower() answer without failing. Replacement also has two forms:
 * splitJoin() makes one pass over the original text, and replace() with rp_all searches its own
 * output again until nothing matches. The only state is the entity table, filled by the
 * constructor and then just read by encodeXML() and decodeXML().
 */
#include "com/norrik/utils/MyStringUtils.h"

#include <string>

#include "rt/Error.h"
#include "rt/HtmlText.h"

namespace com::norrik::utils {

using rt::String;

namespace {

// Returns the same reference it was given, so the null check can be chained directly into a call
// without copying the text.
const String& need(const String& s) {
    if (s.isNull()) rt::throwNullReference();
    return s;
}

// Wider than the blank-only trimLeadingWhitespace() and trimTrailingWhitespace(), but still a
// fixed set: a no-break space (U+00A0), for example, counts as text.
bool isWhitespace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f'; }

// ASCII digits only, so isNumeric() rejects digits of other scripts.
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The lower-cased text; null stays null.
String lower(const String& s) { return s.isNull() ? s : s.toLowerCase(); }

// Cuts the text at each match and joins the pieces with the new text: "a-b-c" with "-" to "+"
// splits into a, b, c and gives "a+b+c". Inserted text is not searched again, so a replacement may
// contain the pattern. A null replacement is written as the word "null".
String splitJoin(const String& src, const String& from, const String& to) {
    return String::join(need(src).split(from), to.isNull() ? String(u"null") : to);
}

// Bounds of a repeated replacement that does not shorten the text: one that has not settled by
// then never will in any use the client has, and going on would only exhaust time or memory.
constexpr std::size_t kMaxReplaceRounds = std::size_t(1) << 20;
// Counted in UTF-16 units: 16,777,216 of them, or 32 MiB of text. It is tested before a round, so
// the text can exceed it by one replacement.
constexpr std::size_t kMaxReplaceLength = std::size_t(1) << 24;

}  // namespace

// The pair for "&" must stay first. encodeXML() applies the pairs in this order, and a later "&"
// step would escape the ampersands of entities already written, turning "<" into "&amp;lt;".
MyStringUtils::MyStringUtils(Token)
    : translateArray{{u"&", u"&amp;"},  {u" ", u"&nbsp;"},  {u"<", u"&lt;"},  {u">", u"&gt;"},
                     {u"\"", u"&quot;"}, {u"'", u"&apos;"}, {u"\u00DF", u"&szlig;"}} {
}

// Moves two bounds inward and copies what lies between: " a\t" gives b = 1, e = 2 and so "a". For
// whitespace only, b reaches the end, the second loop stops at once because e > b fails, and the
// result is empty.
String MyStringUtils::trim(const String& str) const {
    std::u16string_view v = str.view();
    std::size_t b = 0, e = v.size();
    while (b < e && isWhitespace(v[b])) ++b;
    while (e > b && isWhitespace(v[e - 1])) --e;
    return String(v.substr(b, e - b));
}

String MyStringUtils::trimLeadingWhitespace(const String& src) const {
    std::u16string_view v = need(src).view();
    std::size_t i = 0;
    while (i < v.size() && v[i] == u' ') ++i;
    return String(v.substr(i));
}

String MyStringUtils::trimTrailingWhitespace(const String& src) const {
    std::u16string_view v = need(src).view();
    std::size_t e = v.size();
    while (e > 0 && v[e - 1] == u' ') --e;
    return String(v.substr(0, e));
}

bool MyStringUtils::isEmpty(const String& str) const { return str.isNull() || trim(str).length() < 1; }

// The whole trimmed text has to match, so " Yes " is true while "on", "2" and "true 1" are false.
bool MyStringUtils::booleanValue(const String& src) const {
    if (src.isNull()) return false;
    String s = trim(src).toLowerCase();
    return s == u"true" || s == u"t" || s == u"yes" || s == u"1";
}

// Walks the text once with i, consuming sign, integer digits, fraction and exponent in that order.
// "-1.5e+3" and ".5" pass; "5." fails for lack of a fraction digit, and "1e" for lack of an
// exponent digit.
bool MyStringUtils::isNumeric(const String& src) const {
    if (isEmpty(src)) return false;
    // ^[-+]?\d*\.?\d+(?:[eE][-+]?\d+)?$ : the mantissa is digits with at most one point and at
    // least one digit after the point (or at least one digit when there is none).
    std::u16string_view v = src.view();
    std::size_t i = 0, n = v.size();
    if (i < n && (v[i] == u'-' || v[i] == u'+')) ++i;
    std::size_t intDigits = 0;
    while (i < n && isDigit(v[i])) ++i, ++intDigits;
    if (i < n && v[i] == u'.') {
        ++i;
        std::size_t fracDigits = 0;
        while (i < n && isDigit(v[i])) ++i, ++fracDigits;
        if (fracDigits == 0) return false;
    } else if (intDigits == 0) {
        return false;
    }
    if (i < n && (v[i] == u'e' || v[i] == u'E')) {
        ++i;
        if (i < n && (v[i] == u'-' || v[i] == u'+')) ++i;
        std::size_t expDigits = 0;
        while (i < n && isDigit(v[i])) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    // Anything left over makes the text non-numeric. Since isEmpty() trims only for its own test,
    // surrounding whitespace is left over too: " 5" and "5 " are both false.
    return i == n;
}

bool MyStringUtils::startsWith(const String& src, const String& prefix) const {
    if (isEmpty(src) || isEmpty(prefix)) return false;
    if (src.length() < prefix.length()) return false;
    return src.indexOf(prefix) == 0;
}

// lower() keeps null as null, so a null text reaches the isEmpty() test in startsWith() and gives
// false instead of failing.
bool MyStringUtils::startsWithIgnoreCase(const String& src, const String& prefix) const {
    return startsWith(lower(src), lower(prefix));
}

bool MyStringUtils::endsWith(const String& src, const String& suffix) const {
    if (isEmpty(src) || isEmpty(suffix)) return false;
    // Needed for correctness, not just speed: for "ab" and "abc" the difference below would be -1,
    // which could pass for the not-found result of lastIndexOf().
    if (src.length() < suffix.length()) return false;
    return src.lastIndexOf(suffix) == static_cast<int>(src.length() - suffix.length());
}

bool MyStringUtils::endsWithIgnoreCase(const String& src, const String& suffix) const {
    return endsWith(lower(src), lower(suffix));
}

bool MyStringUtils::equals(const String& src, const String& dest) const { return src == dest; }

bool MyStringUtils::equalsIgnoreCase(const String& src, const String& dest) const {
    return lower(src) == lower(dest);
}

bool MyStringUtils::contains(const String& src, const String& flg) const {
    return need(src).indexOf(flg) != -1;
}

int MyStringUtils::indexOf(const String& src, const String& str, std::int32_t index) const {
    return need(src).indexOf(str, index);
}

// An index of -1 selects the search without a start position, so -1 cannot be passed as a real
// position.
int MyStringUtils::lastIndexOf(const String& src, const String& str, std::int32_t index) const {
    need(src);
    return index == -1 ? src.lastIndexOf(str) : src.lastIndexOf(str, index);
}

// An end of -1 means the rest of the text. A caller that computes the end with indexOf() and finds
// nothing therefore gets everything from index_start on, not an empty text.
String MyStringUtils::subString(const String& src, std::int32_t index_start, std::int32_t index_end) const {
    need(src);
    return index_end == -1 ? src.substring(index_start) : src.substring(index_start, index_end);
}

String MyStringUtils::substr(const String& src, std::int32_t start, std::int32_t length) const {
    need(src);
    return length == -1 ? src.substr(start) : src.substr(start, length);
}

std::vector<String> MyStringUtils::toArray(const String& src, const String& ch) const {
    return need(src).split(ch);
}

std::vector<String> MyStringUtils::split(const String& src, const String& flg) const {
    return need(src).split(flg);
}

// Without rp_all only the first match changes. With it, the result can differ from replaceAll():
// removing "ab" from "aabb" leaves "ab" after one pass, which is a new match and is removed as
// well, giving "".
String MyStringUtils::replace(const String& src, const String& from_ch, const String& to_ch,
                              bool rp_all) const {
    std::u16string_view f = from_ch.view();
    std::u16string text(need(src).view());
    // find() reports an empty pattern at position 0. Without this return, a single replacement
    // would put to_ch in front of the text, and rp_all would end up in splitJoin().
    if (f.empty()) return String(std::move(text));
    // The same null rule as in splitJoin(), so both ways through this method insert the same text.
    std::u16string_view t = to_ch.isNull() ? std::u16string_view(u"null") : to_ch.view();
    std::size_t pos = text.find(f);
    if (pos == std::u16string::npos) return String(std::move(text));
    if (!rp_all) {
        text.replace(pos, f.size(), t);
        return String(std::move(text));
    }
    // A replacement holding the pattern would form a new occurrence in every round.
    if (t.find(f) != std::u16string_view::npos) return splitJoin(src, from_ch, to_ch);
    // A shorter replacement shortens the text in every round, so it always settles.
    const bool shrinks = t.size() < f.size();
    // For "aabb" with "ab" to "", the match at 1 leaves "ab"; the next search starts at 0, finds
    // the new match and leaves "", where the loop ends.
    for (std::size_t rounds = 0; pos != std::u16string::npos; ++rounds) {
        if (!shrinks && (rounds >= kMaxReplaceRounds || text.size() > kMaxReplaceLength))
            throw rt::RangeError(u"replace: the repeated replacement does not settle");
        text.replace(pos, f.size(), t);
        // The text before pos held no occurrence and is unchanged, so a new first occurrence
        // cannot start before pos - |from| + 1: searching from there equals searching from 0.
        std::size_t from = pos + 1 >= f.size() ? pos + 1 - f.size() : 0;
        pos = text.find(f, from);
    }
    return String(std::move(text));
}

String MyStringUtils::replaceAll(const String& src, const String& from_ch, const String& to_ch) const {
    return splitJoin(src, from_ch, to_ch);
}

String MyStringUtils::reverse(const String& src) const {
    std::u16string s(need(src).view());
    return String(std::u16string(s.rbegin(), s.rend()));
}

String MyStringUtils::charAt(const String& src, std::int32_t index) const { return need(src).charAt(index); }

std::int32_t MyStringUtils::charCodeAt(const String& src, std::int32_t index) const {
    return rt::toInt32(need(src).charCodeAt(index));
}

String MyStringUtils::toUpperCase(const String& src) const { return need(src).toUpperCase(); }

String MyStringUtils::toLowerCase(const String& src) const { return need(src).toLowerCase(); }

// One full pass per table pair, each working on the result of the one before: "a < b" becomes
// "a&nbsp;<&nbsp;b" and then "a&nbsp;&lt;&nbsp;b". Blanks are converted too, unlike the set listed
// for escapeHtml().
String MyStringUtils::encodeXML(const String& text) const {
    String out = need(text);
    for (const auto& [ch, entity] : translateArray) out = out.replaceAll(ch, entity);
    return out;
}

String MyStringUtils::decodeXML(const String& text) const {
    String out = need(text);
    for (const auto& [ch, entity] : translateArray) out = out.replaceAll(entity, ch);
    return out;
}

String MyStringUtils::escapeHtml(const String& text) const { return text.isNull() ? String::empty() : rt::HtmlText::escape(text); }

String MyStringUtils::newMyString(const String& value) const { return encodeXML(value); }

String MyStringUtils::encodeUTF(const String& src) const { return rt::encodeURIComponent(need(src)); }

String MyStringUtils::decodeUTF(const String& src) const { return rt::decodeURIComponent(need(src)); }

// Placeholders count from 1 while the vector counts from 0: "{#1} of {#2}" with 3 and 10 gives "3
// of 10". A number without a placeholder is skipped. Each round searches the whole current text,
// including values inserted earlier.
String MyStringUtils::replaceVariableWithParams(const String& src, const std::vector<rt::Value>& values) const {
    std::u16string text(need(src).view());
    for (std::size_t i = 1; i <= values.size(); ++i) {
        String placeholder = String(u"{#") + rt::numberToString(static_cast<double>(i)) + String(u"}");
        std::size_t pos = text.find(placeholder.view());
        if (pos == std::u16string::npos) continue;
        text.replace(pos, placeholder.length(), rt::toString(values[i - 1]).view());
    }
    return String(std::move(text));
}

}  // namespace com::norrik::utils
