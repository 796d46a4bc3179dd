/*
 * Builds, tests, measures and cuts text without any state kept between calls. Null input is
 * handled in one of several ways: need() raises the null-reference error, concatForm() turns it
 * into the word "null", and some methods treat it as empty. Both byte-length methods end in one
 * helper, which checks the unit, encodes the text and divides the byte count. The width methods
 * count per UTF-16 code unit.
 */
#include "com/norrik/utils/MyString.h"

#include <string>

#include "rt/Array.h"
#include "rt/ByteArray.h"
#include "rt/Error.h"
#include "rt/Reflection.h"

namespace com::norrik::utils {

using rt::String;

namespace {

// Hands back its own argument so the check can sit inside an expression; the reference is valid
// only as long as s is.
const String& need(const String& s) {
    if (s.isNull()) rt::throwNullReference();
    return s;
}

// The text as string concatenation writes it: a null text is "null".
String concatForm(const String& s) { return s.isNull() ? String(u"null") : s; }

bool onlyOf(const String& str, std::u16string_view allowed) {
    // need() makes a null text an error here; without it null could pass like the empty text,
    // which has no character to reject.
    for (char16_t c : need(str).view())
        if (allowed.find(c) == std::u16string_view::npos) return false;
    return true;
}

// The divisor of a byte-length unit; the error of the byte-length helpers for any other unit.
double unitDivisor(const String& uint) {
    if (uint == u"B") return 1;
    if (uint == u"K") return 1024;
    if (uint == u"M") return 1048576;
    throw rt::Error(u"参数只能使用B、K、M");
}

double byteLength(const String& str, bool compress, const String& uint, const String& charSet) {
    // Looked up first, so a wrong unit fails before any text is encoded or compressed.
    double divisor = unitDivisor(uint);
    rt::ByteArray bytes;
    bytes.writeMultiByte(concatForm(str), charSet);
    if (compress) bytes.compress();
    // The division is done in doubles to keep the fraction: 1536 bytes in "K" give 1.5.
    return static_cast<double>(bytes.length()) / divisor;
}

// The longest text the repeat helper builds; a longer one is refused instead of exhausting memory.
constexpr std::size_t kMaxBuiltLength = std::size_t(1) << 28;

}  // namespace

String MyString::getEventHtmlString(const String& src, const String& eventKey) {
    return String(u"<a href='event:") + concatForm(eventKey) + String(u"'>") + concatForm(src) +
           String(u"</a>");
}

String MyString::addZero(std::uint32_t keta_num, std::int32_t num) {
    String s = rt::numberToString(static_cast<double>(num));
    // Returning here also protects the unsigned subtraction below, which would wrap for a text
    // longer than keta_num. With keta_num 5, 42 goes on and gets three zeros: "00042".
    if (s.length() >= keta_num) return s;
    return String(std::u16string(keta_num - s.length(), u'0')) + s;
}

String MyString::addZeroFromDecimals(std::uint32_t keta_num, double value) {
    String s = rt::numberToString(value);
    int dot = s.indexOf(u".");
    String whole = dot < 0 ? s : s.substring(0, dot);
    // A whole number starts with the fraction "0", so 5 gives "5.0" even when keta_num is 0. A
    // longer fraction is never cut: 3.14159 with keta_num 2 stays as it is.
    std::u16string fraction(dot < 0 ? std::u16string_view(u"0") : s.view().substr(static_cast<std::size_t>(dot) + 1));
    if (fraction.size() < keta_num) fraction.append(keta_num - fraction.size(), u'0');
    return whole + String(u".") + String(std::move(fraction));
}

bool MyString::isOnlyLetter(const String& str) {
    return onlyOf(str, u"abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

bool MyString::isOnlyNumber(const String& str) { return onlyOf(str, u"0123456789."); }

bool MyString::isOnlyUint(const String& str) { return onlyOf(str, u"0123456789"); }

String MyString::replaceString(const String& str, const String& src, const String& dis) {
    // The pieces are joined only after the whole split, so text brought in by dis is not searched
    // again: replacing "a" by "aa" ends after one pass.
    return String::join(need(str).split(src), concatForm(dis));
}

String MyString::getClassName(const rt::Value& object) {
    String q = rt::getQualifiedClassName(object);
    int at = q.indexOf(u"::");
    if (at >= 0) return q.substring(at + 2);
    at = q.indexOf(u"as$");
    if (at >= 0) return q.substring(at + 3);
    return q;
}

std::uint32_t MyString::getChineseAndEnglishLength(const String& str) {
    std::uint32_t width = 0;
    // A character outside the basic plane is two code units, both above 255, and so counts 4.
    for (char16_t c : str.view()) width += c > 255 ? 2 : 1;
    return width;
}

std::vector<String> MyString::splitAboutSize(const String& str, std::uint32_t size) {
    std::u16string_view v = need(str).view();
    std::vector<String> out;
    // A chunk of 0 would never move the loop below forward.
    if (size == 0) return out;
    // Widened before multiplying, so that with a 64-bit size_t a large size does not wrap at 32
    // bits.
    const std::size_t chunk = std::size_t(size) * 1024;
    // The last chunk takes what is left: 2500 characters with size 1 give 1024, 1024 and 452.
    for (std::size_t at = 0; at < v.size(); at += chunk) out.emplace_back(v.substr(at, chunk));
    return out;
}

bool MyString::hasMaskStringInList(const String& value, const rt::Ref<rt::Array>& maskList) {
    if (value.isEmpty() || !maskList) return false;
    for (const rt::Value& m : maskList->items()) {
        // An element that is not a text becomes a default String, which hasMaskString turns away.
        String mask = m.isString() ? m.asString() : String();
        if (hasMaskString(value, mask)) return true;
    }
    return false;
}

bool MyString::hasMaskString(const String& value, const String& mask) {
    // An empty mask has to be refused here, since a search for it would succeed at position 0 of
    // any text.
    if (value.isEmpty() || mask.isEmpty()) return false;
    return value.indexOf(mask) >= 0;
}

String MyString::toFirstUpperCase(const String& value) {
    need(value);
    if (value.length() == 0) return value;
    if (value.length() == 1) return value.toUpperCase();
    // The rest is lowered as well, so "hELLO" becomes "Hello".
    return value.substring(0, 1).toUpperCase() + value.substring(1).toLowerCase();
}

String MyString::repeatString(const String& repeat, std::uint32_t times) {
    String unit = concatForm(repeat);
    if (unit.length() == 0) return String::empty();
    // Dividing the limit avoids the overflow that unit.length() * times could have. It relies on
    // the empty unit having returned above. A unit of 4 characters may be repeated up to 67108864
    // times.
    if (times > kMaxBuiltLength / unit.length())
        throw rt::RangeError(u"repeatString: the result would be too long");
    std::u16string out;
    out.reserve(unit.length() * times);
    for (std::uint32_t i = 0; i < times; ++i) out.append(unit.view());
    return String(std::move(out));
}

}  // namespace com::norrik::utils

namespace com::norrik::utils {

String MyString::getChineseAndEnglishLengthNewString(const String& str, std::uint32_t num) {
    if (str.isNull()) return String(u"");
    std::uint32_t width = 0;
    std::u16string_view v = str.view();
    for (std::size_t i = 0; i < v.size(); ++i) {
        width += v[i] > 255 ? 2 : 1;
        // Tested after adding, so a character that would pass num is left out whole: "a中b" with
        // num 2 reaches 1, then 3, and gives "a".
        if (width > num) return String(std::u16string(v.substr(0, i)));
    }
    return str;
}

String MyString::addComma(double num) {
    String s = rt::numberToString(num);
    std::u16string_view v = s.view();
    // Steps over a minus sign so that it is not counted as a digit; it is copied in front again
    // below.
    std::size_t start = !v.empty() && v[0] == u'-' ? 1 : 0;
    std::size_t end = start;
    while (end < v.size() && v[end] >= u'0' && v[end] <= u'9') ++end;
    if (end == start) return s;  // NaN, Infinity
    std::u16string out(v.substr(0, start));
    for (std::size_t i = start; i < end; ++i) {
        // end - i is the count of integer digits still to write, so 1234567 gets its commas before
        // 2 and 5. The test i > start keeps 123456 from beginning with one.
        if (i > start && (end - i) % 3 == 0) out.push_back(u',');
        out.push_back(v[i]);
    }
    // Whatever follows the integer digits, such as the dot and the fraction, is copied unchanged.
    out.append(v.substr(end));
    return String(std::move(out));
}

double MyString::getByteLegth(const String& str, bool needCompress, const String& uint, const String& char_) {
    return byteLength(str, needCompress, uint, char_);
}

double MyString::getByteLegthBad(const String& str, const String& uint, const String& char_) {
    return byteLength(str, false, uint, char_);
}

}  // namespace com::norrik::utils
