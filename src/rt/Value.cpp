/*
 * Implements the conversions of runtime values to booleans, numbers and text, and the two equality
 * comparisons. toNumber, parseInt and parseFloat share one decimal scanner and one radix reader
 * between them and differ in how they treat leftover characters. Numbers become text by three
 * layouts: shortest, in a radix, and with fixed decimals. An object becomes a number or a text
 * through its toString(), except that a Date gives toNumber its time. The as... accessors do not
 * convert and throw on another kind.
 */
#include "rt/Value.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "rt/Date.h"
#include "rt/Error.h"
#include "rt/Reflection.h"

namespace rt {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// White space skipped around numbers: the trim set plus every other space separator.
bool isNumberSpace(char16_t c) {
    if (isTrimSpace(c)) return true;
    return c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F;
}

std::u16string_view trimNumberSpace(std::u16string_view v) {
    std::size_t a = 0, b = v.size();
    while (a < b && isNumberSpace(v[a])) ++a;
    while (b > a && isNumberSpace(v[b - 1])) --b;
    // For text that is all white space a and b meet, and the view is empty.
    return v.substr(a, b - a);
}

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The value of a digit in radices up to 36; 99 for anything else.
int digitValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'z') return c - u'a' + 10;
    if (c >= u'A' && c <= u'Z') return c - u'A' + 10;
    return 99;
}

constexpr std::u16string_view kInfinity = u"Infinity";

// Scans the longest decimal literal at the start of v ([+-] Infinity, or digits with an
// optional fraction and exponent). Returns the units used (0 when there is none) and the value.
std::size_t scanDecimal(std::u16string_view v, double& out) {
    std::size_t n = v.size(), i = 0;
    bool negative = false;
    if (i < n && (v[i] == u'+' || v[i] == u'-')) {
        negative = v[i] == u'-';
        ++i;
    }
    // The match is case-sensitive and may be followed by more text: "-Infinityx" uses 9 units and
    // leaves the "x" to the caller.
    if (v.substr(i, kInfinity.size()) == kInfinity) {
        out = negative ? -kInf : kInf;
        return i + kInfinity.size();
    }
    std::size_t intStart = i;
    while (i < n && isDigit(v[i])) ++i;
    std::size_t intDigits = i - intStart, fracStart = i, fracDigits = 0;
    if (i < n && v[i] == u'.') {
        std::size_t j = i + 1;
        while (j < n && isDigit(v[j])) ++j;
        fracDigits = j - i - 1;
        fracStart = i + 1;
        // "5." and ".5" both count as numbers, a lone "." does not.
        if (intDigits + fracDigits == 0) return 0;
        i = j;
    } else if (intDigits == 0) {
        return 0;
    }
    long long exponent = 0;
    if (i < n && (v[i] == u'e' || v[i] == u'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < n && (v[j] == u'+' || v[j] == u'-')) {
            expNegative = v[j] == u'-';
            ++j;
        }
        std::size_t k = j;
        while (k < n && isDigit(v[k])) {
            // The cap keeps the exponent below 1000000000, so a long run of digits cannot overflow
            // it. The remaining digits are still consumed, as they belong to the literal.
            if (exponent < 100000000) exponent = exponent * 10 + (v[k] - u'0');
            ++k;
        }
        // Without exponent digits i stays in front of the "e": "1e+" uses one unit and has the
        // value 1. parseFloat then returns 1, while toNumber sees unused text and returns NaN.
        if (k > j) {
            i = k;
            if (expNegative) exponent = -exponent;
        }
    }
    // Small integers are common (ids, counts): exact without the general parser.
    if (fracDigits == 0 && i == intStart + intDigits && intDigits <= 15) {
        // Fifteen digits stay below 2^53 (about 9.007e15), so no step of this loop rounds.
        double d = 0;
        for (std::size_t k = intStart; k < i; ++k) d = d * 10 + (v[k] - u'0');
        out = negative ? -d : d;
        return i;
    }
    char small[64];
    std::string large;
    char* buf = small;
    // One more than the literal's digits, point and exponent, to leave room for the minus sign.
    std::size_t len = i - intStart + 1;
    if (len > sizeof small) {
        large.resize(len);
        buf = large.data();
    }
    std::size_t w = 0;
    // std::from_chars accepts a leading minus but no plus, so a plus sign is dropped here.
    if (negative) buf[w++] = '-';
    for (std::size_t k = intStart; k < i; ++k) buf[w++] = static_cast<char>(v[k]);
    double d = 0;
    auto r = std::from_chars(buf, buf + w, d, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: the decimal position of the first significant
        // digit decides between infinity and zero.
        long long position = 0;
        bool found = false;
        for (std::size_t k = intStart; k < intStart + intDigits && !found; ++k)
            if (v[k] != u'0') {
                position = static_cast<long long>(intStart + intDigits - k);
                found = true;
            }
        for (std::size_t k = fracStart; k < fracStart + fracDigits && !found; ++k)
            if (v[k] != u'0') {
                position = -static_cast<long long>(k - fracStart);
                found = true;
            }
        // "1e400" has position 1, and 1 + 400 > 0 gives infinity; "0.001e-400" has position -2,
        // and -2 - 400 gives zero. A text of zeros alone has no significant digit and is zero
        // whatever its exponent.
        d = (found && position + exponent > 0) ? kInf : 0.0;
        if (negative) d = -d;
    }
    out = d;
    return i;
}

// The digits of v (all valid in radix, at least one) as a number; exact up to 2^64, then
// rounded from the leading 64 bits.
double digitsToNumber(std::u16string_view v, int radix) {
    std::uint64_t acc = 0;
    std::size_t i = 0;
    // While acc is at most this limit, acc * 36 + 35 still fits in 64 bits, so the next step
    // cannot wrap in any radix up to 36.
    const std::uint64_t limit = (std::numeric_limits<std::uint64_t>::max() - 35) / 36;
    for (; i < v.size() && acc <= limit; ++i) acc = acc * radix + digitValue(v[i]);
    if (i == v.size()) return static_cast<double>(acc);
    bool sticky = false;
    double scale = 1;
    for (std::size_t k = i; k < v.size(); ++k) {
        sticky = sticky || digitValue(v[k]) != 0;
        // Each digit left over multiplies the result by the radix once; its own value matters only
        // through sticky.
        scale *= radix;
    }
    // The cut digits could turn a value just above a halfway point into an exact tie, which would
    // round to even. acc has more than 53 significant bits here, so setting its lowest bit breaks
    // such a tie without changing other results.
    if (sticky && (radix & (radix - 1)) == 0) acc |= 1;  // keeps the rounding exact for 2^k
    return static_cast<double>(acc) * scale;
}

// Writes an unsigned integer's decimal digits ending at end; returns the first digit.
template <class U>
char* writeDigits(U n, char* end) {
    do {
        *--end = static_cast<char>('0' + static_cast<int>(n % 10));
        n /= 10;
    } while (n != 0);
    // The do loop runs at least once, so 0 gives "0". The caller must leave enough room in front
    // of end.
    return end;
}

String asciiString(const char* s, std::size_t n) {
    // n must not exceed 128; the largest buffer passed by the callers here holds 72 characters.
    char16_t out[128];
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<char16_t>(static_cast<unsigned char>(s[i]));
    return String(out, n);
}

// Texts made often enough to share one buffer each.
const String& text(int which) {
    static const String texts[] = {String(u"NaN"),  String(u"Infinity"), String(u"-Infinity"),
                                   String(u"0"),    String(u"undefined"), String(u"null"),
                                   String(u"true"), String(u"false")};
    // The index is not checked; pass one of the kText constants.
    return texts[which];
}
// These are indexes into the table in text(), so both lists must keep the same order.
enum { kTextNaN, kTextInfinity, kTextMinusInfinity, kTextZero, kTextUndefined, kTextNull, kTextTrue, kTextFalse };

String nonFiniteText(double d) {
    if (std::isnan(d)) return text(kTextNaN);
    return text(d > 0 ? kTextInfinity : kTextMinusInfinity);
}

[[noreturn]] void throwKind(const Value& v, const char16_t* wanted) {
    throw TypeError(String(u"Type Coercion failed: cannot convert ") + typeNameOf(v) + String(u" to ") +
                        String(wanted) + String(u"."),
                    1034);
}

// A String value holding the null text behaves as null.
Value::Kind effectiveKind(const Value& v) {
    Value::Kind k = v.kind();
    // Checking this in one place lets the comparisons and typeNameOf treat such a String like a
    // real null.
    if (k == Value::Kind::String && v.asString().isNull()) return Value::Kind::Null;
    return k;
}

}  // namespace

// ---- Value access --------------------------------------------------------------------

bool Value::asBoolean() const {
    // Only a stored Boolean passes: a Number holding 1 throws too. Code that wants a conversion
    // calls toBoolean.
    if (kind_ == Kind::Boolean) return b_;
    throwKind(*this, u"Boolean");
}

double Value::asNumber() const {
    if (kind_ == Kind::Number) return d_;
    throwKind(*this, u"Number");
}

const String& Value::asString() const {
    if (kind_ == Kind::String) return s_;
    throwKind(*this, u"String");
}

const Ref<Object>& Value::asObject() const {
    if (kind_ == Kind::Object) return o_;
    throwKind(*this, u"Object");
}

// ---- conversions ---------------------------------------------------------------------

bool toBoolean(const Value& v) {
    switch (v.kind()) {
        case Value::Kind::Undefined:
        case Value::Kind::Null:
            return false;
        case Value::Kind::Boolean:
            return v.asBoolean();
        case Value::Kind::Number: {
            double d = v.asNumber();
            // The comparison with 0 also catches -0; NaN needs its own test because it compares
            // unequal to everything.
            return !(d == 0 || std::isnan(d));
        }
        case Value::Kind::String:
            return !v.asString().isEmpty();
        case Value::Kind::Object:
            return true;
    }
    return false;
}

double toNumber(const String& s) {
    std::u16string_view v = trimNumberSpace(s.view());
    // Empty or blank text is 0 here, while parseInt and parseFloat give NaN for it.
    if (v.empty()) return 0;
    // The prefix must come first and be followed by something. "0x" and "-0x10" go on to the
    // decimal scanner, which stops at the "x", and so give NaN.
    if (v.size() > 2 && v[0] == u'0' && (v[1] == u'x' || v[1] == u'X')) {
        std::u16string_view digits = v.substr(2);
        for (char16_t c : digits)
            if (digitValue(c) >= 16) return kNaN;
        return digitsToNumber(digits, 16);
    }
    double d;
    std::size_t used = scanDecimal(v, d);
    // The whole text must be used, so "12px" is NaN. v is not empty here, so a scan that finds
    // nothing (0 units) also ends in NaN and d is not read unset.
    return used == v.size() ? d : kNaN;
}

double toNumber(const Value& v) {
    switch (v.kind()) {
        case Value::Kind::Undefined:
            return kNaN;
        case Value::Kind::Null:
            return 0;
        case Value::Kind::Boolean:
            return v.asBoolean() ? 1 : 0;
        case Value::Kind::Number:
            return v.asNumber();
        case Value::Kind::String:
            return toNumber(v.asString());
        case Value::Kind::Object: {
            // A date's primitive for arithmetic is its time value.
            if (auto* date = dynamic_cast<const Date*>(v.asObject().get())) return date->getTime();
            return toNumber(v.asObject()->toString());
        }
    }
    return kNaN;
}

// Reduces modulo 2^32 first and then reads the bits as signed: 3000000000 becomes -1294967296.
std::int32_t toInt32(double d) { return static_cast<std::int32_t>(toUint32(d)); }

std::uint32_t toUint32(double d) {
    // -1 goes through int64 and comes out as 4294967295. Casting a negative double straight to an
    // unsigned type would be undefined. NaN fails both comparisons and reaches the finite test
    // below.
    if (d >= -2147483648.0 && d < 4294967296.0) {
        // In range of int64: truncation is exact and defined.
        return static_cast<std::uint32_t>(static_cast<std::int64_t>(d));
    }
    if (!std::isfinite(d)) return 0;
    double m = std::fmod(std::trunc(d), 4294967296.0);
    // fmod keeps the sign of its first operand: -4294967297 leaves -1, which becomes 4294967295.
    if (m < 0) m += 4294967296.0;
    return static_cast<std::uint32_t>(m);
}

String numberToString(double d) {
    if (!std::isfinite(d)) return nonFiniteText(d);
    // Zero of either sign prints as "0".
    if (d == 0) return text(kTextZero);
    char buf[48];
    char* end = buf + sizeof buf;
    // Integers below 2^53 print exactly as their digits.
    if (d == std::trunc(d) && std::fabs(d) < 9007199254740992.0) {
        auto n = static_cast<std::int64_t>(d);
        char* p = writeDigits(static_cast<std::uint64_t>(n < 0 ? -n : n), end);
        if (n < 0) *--p = '-';
        return asciiString(p, static_cast<std::size_t>(end - p));
    }
    // Shortest round-trip digits, laid out by the ECMAScript rules.
    char sci[40];
    // For 123.45 this writes "1.2345e+02". The loop below collects the digits "12345" (k = 5), the
    // exponent is 2, so n = 3 and the text becomes "123.45".
    auto r = std::to_chars(sci, sci + sizeof sci, std::fabs(d), std::chars_format::scientific);
    char digits[24];
    int k = 0;
    const char* p = sci;
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p != '.') digits[k++] = *p;
    int exponent = 0;
    // std::from_chars reads a minus sign but rejects a plus, so the plus is stepped over.
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), r.ptr, exponent);
    int n = exponent + 1;  // the decimal point sits after n digits
    char out[48];
    int w = 0;
    if (d < 0) out[w++] = '-';
    // Whole numbers are filled up with zeros to 21 digits: 1e20 has k = 1 and n = 21 and prints in
    // full, while 1e21 has n = 22 and takes the exponent form.
    if (k <= n && n <= 21) {
        for (int i = 0; i < k; ++i) out[w++] = digits[i];
        for (int i = k; i < n; ++i) out[w++] = '0';
    } else if (0 < n && n <= 21) {
        for (int i = 0; i < n; ++i) out[w++] = digits[i];
        out[w++] = '.';
        for (int i = n; i < k; ++i) out[w++] = digits[i];
    } else if (-6 < n && n <= 0) {
        // 0.000001 has n = -5 and gets five zeros after the point; 0.0000001 has n = -6 and prints
        // as "1e-7".
        out[w++] = '0';
        out[w++] = '.';
        for (int i = 0; i < -n; ++i) out[w++] = '0';
        for (int i = 0; i < k; ++i) out[w++] = digits[i];
    } else {
        out[w++] = digits[0];
        if (k > 1) {
            out[w++] = '.';
            for (int i = 1; i < k; ++i) out[w++] = digits[i];
        }
        out[w++] = 'e';
        out[w++] = n - 1 < 0 ? '-' : '+';
        int e = n - 1 < 0 ? 1 - n : n - 1;
        // buf is free to use here, since the branch for whole numbers that also writes to it has
        // returned.
        char* q = writeDigits(static_cast<unsigned>(e), end);
        while (q < end) out[w++] = *q++;
    }
    return asciiString(out, static_cast<std::size_t>(w));
}

String numberToString(double d, int radix) {
    if (radix < 2 || radix > 36)
        throw RangeError(String(u"The radix argument must be between 2 and 36; got ") +
                             numberToString(static_cast<double>(radix)) + String(u"."),
                         1003);
    // Radix 10 takes the shortest decimal form, including its exponent notation; NaN and the
    // infinities have the same text in every radix.
    if (radix == 10 || !std::isfinite(d)) return numberToString(d);
    if (d == 0) return String(u"0");
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    bool negative = d < 0;
    double value = std::fabs(d);
    double integer = std::floor(value);
    double fraction = value - integer;
    // Integer digits (at most 1024, in radix 2), written backwards.
    char intBuf[1100];
    char* intEnd = intBuf + sizeof intBuf;
    char* ip = intEnd;
    // Digits below the precision of a double are written as zeros.
    while (integer / radix >= 9007199254740992.0 && ip > intBuf) {
        integer /= radix;
        *--ip = '0';
    }
    if (integer < 9007199254740992.0) {
        auto u = static_cast<std::uint64_t>(integer);
        do {
            *--ip = kDigits[u % static_cast<unsigned>(radix)];
            u /= static_cast<unsigned>(radix);
        } while (u != 0 && ip > intBuf);
    } else {
        // Here integer is 2^53 or more although its quotient by radix is below that. fmod yields
        // the lowest digit exactly, and subtracting it before dividing removes that digit.
        do {
            double rem = std::fmod(integer, radix);
            *--ip = kDigits[static_cast<int>(rem)];
            integer = (integer - rem) / radix;
        } while (integer >= 1 && ip > intBuf);
    }
    // Fraction digits: as many as tell the value apart from its neighbours.
    std::string frac;
    // delta is half the gap to the next larger double. For 0.5 in radix 2 the first digit is 1 and
    // nothing remains, so the loop stops with "0.1".
    double delta = 0.5 * (std::nextafter(value, kInf) - value);
    // For the smallest doubles half the gap rounds to 0, and with delta at 0 the loop below would
    // not end. The smallest positive double serves as the lower bound.
    delta = std::max(std::nextafter(0.0, 1.0), delta);
    if (fraction >= delta) {
        do {
            fraction *= radix;
            // delta grows along with fraction, so both stay in units of the current digit
            // position.
            delta *= radix;
            int digit = static_cast<int>(fraction);
            frac.push_back(kDigits[digit]);
            fraction -= digit;
            // The last digit goes up when more than half of it remains, or exactly half after an
            // odd digit, and only if the raised text still lies within delta of the value.
            if ((fraction > 0.5 || (fraction == 0.5 && (digit & 1))) && fraction + delta > 1) {
                // Round up, carrying into earlier digits.
                while (!frac.empty()) {
                    // A digit already at radix - 1 is dropped rather than set to zero, since it
                    // would only be a trailing zero: in radix 3, raising "122" leaves "2".
                    char c = frac.back();
                    frac.pop_back();
                    int v = c > '9' ? c - 'a' + 10 : c - '0';
                    if (v + 1 < radix) {
                        frac.push_back(kDigits[v + 1]);
                        break;
                    }
                }
                if (frac.empty()) {
                    // Carry into the integer part.
                    char* q = intEnd;
                    bool carried = false;
                    while (q > ip) {
                        --q;
                        int v = *q > '9' ? *q - 'a' + 10 : *q - '0';
                        if (v + 1 < radix) {
                            *q = kDigits[v + 1];
                            carried = true;
                            break;
                        }
                        *q = '0';
                    }
                    // Every integer digit was at its maximum and is now zero: in radix 2, "11" has
                    // become "00" and the new leading digit makes it "100".
                    if (!carried && ip > intBuf) *--ip = '1';
                }
                break;
            }
        } while (fraction >= delta);
    }
    std::u16string out;
    out.reserve(static_cast<std::size_t>(intEnd - ip) + frac.size() + 2);
    if (negative) out.push_back(u'-');
    for (const char* q = ip; q < intEnd; ++q) out.push_back(static_cast<char16_t>(*q));
    if (!frac.empty()) {
        out.push_back(u'.');
        for (char c : frac) out.push_back(static_cast<char16_t>(c));
    }
    return String(std::move(out));
}

String toFixed(double d, int digits) {
    if (digits < 0 || digits > 20) throw RangeError(u"The precision argument must be between 0 and 20.", 1002);
    if (std::isnan(d)) return String(u"NaN");
    // The infinities also leave here, so the code below deals with finite values under 1e21.
    if (std::fabs(d) >= 1e21) return numberToString(d);
    // The sign is taken before rounding, so -0.001 with two digits gives "-0.00"; -0 itself is not
    // below 0 and prints without a sign.
    bool negative = d < 0;
    double x = std::fabs(d);
    // x is m * 2^e exactly, with m < 2^53.
    int e2 = 0;
    double fr = std::frexp(x, &e2);
    // frexp returns a fraction from 0.5 up to 1, or 0 for zero, so scaling by 2^53 gives a whole
    // number without loss.
    auto m = static_cast<std::uint64_t>(std::ldexp(fr, 53));
    int e = e2 - 53;
    char buf[64];
    char* end = buf + sizeof buf;
    char* p;
    if (e >= 0) {
        // An integer (below 2^70): its digits, then zeros for the fraction.
        char* intEnd = end - digits;
        p = writeDigits(static_cast<unsigned __int128>(m) << e, intEnd);
        for (char* z = intEnd; z < end; ++z) *z = '0';
    } else {
        // n = the nearest integer to m * 10^digits / 2^k, ties upward; m * 10^digits < 2^120.
        unsigned __int128 pow10 = 1;
        for (int i = 0; i < digits; ++i) pow10 *= 10;
        unsigned __int128 prod = static_cast<unsigned __int128>(m) * pow10;
        unsigned __int128 n = 0;
        int k = -e;
        // From k = 121 on the product is less than half of 2^k, so n stays 0. The test also keeps
        // the shifts below the 128 bits of the type.
        if (k < 121) {
            n = prod >> k;
            unsigned __int128 rest = prod & ((static_cast<unsigned __int128>(1) << k) - 1);
            // 2.5 with no digits leaves exactly half and becomes "3". 1.005 with two digits
            // becomes "1.00", because the stored double is slightly below 1.005.
            if (rest >= (static_cast<unsigned __int128>(1) << (k - 1))) ++n;
        }
        // n has no decimal point: 0.05 with two digits gives 5, which is padded to "005" so that
        // one digit is left for the integer part.
        p = writeDigits(n, end);
    }
    while (end - p < digits + 1) *--p = '0';
    char out[72];
    int w = 0;
    if (negative) out[w++] = '-';
    std::size_t intLen = static_cast<std::size_t>(end - p) - static_cast<std::size_t>(digits);
    for (std::size_t i = 0; i < intLen; ++i) out[w++] = p[i];
    if (digits > 0) {
        out[w++] = '.';
        for (int i = 0; i < digits; ++i) out[w++] = p[intLen + static_cast<std::size_t>(i)];
    }
    return asciiString(out, static_cast<std::size_t>(w));
}

double parseInt(const String& s, int radix) {
    std::u16string_view v = s.view();
    std::size_t i = 0;
    while (i < v.size() && isNumberSpace(v[i])) ++i;
    bool negative = false;
    if (i < v.size() && (v[i] == u'+' || v[i] == u'-')) {
        negative = v[i] == u'-';
        ++i;
    }
    // A "0x" prefix is skipped for radix 0 and 16 alone. "0x1F" gives 31 with either, but 0 with
    // radix 8, where reading stops at the "x".
    bool stripPrefix = true;
    if (radix != 0) {
        if (radix < 2 || radix > 36) return kNaN;
        if (radix != 16) stripPrefix = false;
    } else {
        radix = 10;
    }
    if (stripPrefix && i + 1 < v.size() && v[i] == u'0' && (v[i + 1] == u'x' || v[i + 1] == u'X')) {
        i += 2;
        radix = 16;
    }
    std::size_t start = i;
    while (i < v.size() && digitValue(v[i]) < radix) ++i;
    // No digit was read, as with empty text, a lone sign or a bare "0x".
    if (i == start) return kNaN;
    std::u16string_view digits = v.substr(start, i - start);
    double d;
    // digitsToNumber may round twice once digits are cut off in a radix that is no power of two,
    // so longer decimal runs use the other reader. Up to 15 digits both are exact.
    if (radix == 10 && digits.size() > 15) {
        scanDecimal(digits, d);  // correctly rounded
    } else {
        d = digitsToNumber(digits, radix);
    }
    return negative ? -d : d;
}

double parseFloat(const String& s) {
    std::u16string_view v = s.view();
    std::size_t i = 0;
    while (i < v.size() && isNumberSpace(v[i])) ++i;
    double d;
    // Text after the number is ignored: "3.5em" gives 3.5, and "0x10" gives 0 because there is no
    // hexadecimal form here.
    return scanDecimal(v.substr(i), d) ? d : kNaN;
}

double jsRound(double x) {
    // floor(x + 0.5), computed without the rounding of the addition (which would turn
    // 0.49999999999999994 into 1 and move odd integers above 2^52).
    // A result of zero keeps the sign of x (-0.3 and -0.5 round to -0).
    double f = std::floor(x);
    // From 2^52 upward every double is whole, so x is already its own result. NaN and the
    // infinities come back unchanged too.
    if (!std::isfinite(f) || std::fabs(x) >= 4503599627370496.0) return x;
    // Halves go up, toward positive infinity: 2.5 gives 3, while -2.5 has the floor -3 and gives
    // -2.
    double r = x - f >= 0.5 ? f + 1 : f;
    return r == 0 ? std::copysign(0.0, x) : r;
}

bool isNaN(double d) { return std::isnan(d); }

Value toPrimitive(const Value& v) {
    if (!v.isObject()) return v;
    // A Date gives its text here, not its time as in toNumber.
    return Value(v.asObject()->toString());
}

String toString(const Value& v) {
    switch (v.kind()) {
        case Value::Kind::Undefined:
            return text(kTextUndefined);
        case Value::Kind::Null:
            return text(kTextNull);
        case Value::Kind::Boolean:
            return text(v.asBoolean() ? kTextTrue : kTextFalse);
        case Value::Kind::Number:
            return numberToString(v.asNumber());
        case Value::Kind::String:
            return v.asString().isNull() ? text(kTextNull) : v.asString();
        case Value::Kind::Object:
            return v.asObject()->toString();
    }
    return text(kTextUndefined);
}

String toStringOrNull(const Value& v) {
    // Returns the null String where toString would give the words "undefined" or "null".
    if (v.isNullish()) return String();
    return toString(v);
}

bool strictEquals(const Value& a, const Value& b) {
    // Through effectiveKind a String holding the null text equals null, but not undefined.
    Value::Kind ka = effectiveKind(a), kb = effectiveKind(b);
    if (ka != kb) return false;
    switch (ka) {
        case Value::Kind::Undefined:
        case Value::Kind::Null:
            return true;
        case Value::Kind::Boolean:
            return a.asBoolean() == b.asBoolean();
        case Value::Kind::Number:
            // This is the comparison of doubles: NaN differs from itself, and 0 equals -0.
            return a.asNumber() == b.asNumber();
        case Value::Kind::String:
            return a.asString().view() == b.asString().view();
        case Value::Kind::Object:
            return a.asObject().get() == b.asObject().get();
    }
    return false;
}

bool looseEquals(const Value& a, const Value& b) {
    using K = Value::Kind;
    K ka = effectiveKind(a), kb = effectiveKind(b);
    if (ka == kb) return strictEquals(a, b);
    bool nullishA = ka == K::Undefined || ka == K::Null;
    bool nullishB = kb == K::Undefined || kb == K::Null;
    // Null and undefined equal each other and nothing else, so null == 0 is false although
    // toNumber(null) is 0.
    if (nullishA || nullishB) return nullishA && nullishB;
    if (ka == K::Number && kb == K::String) return a.asNumber() == toNumber(b.asString());
    if (ka == K::String && kb == K::Number) return toNumber(a.asString()) == b.asNumber();
    // true against "1" becomes 1 against "1" and holds; true against "true" becomes 1 against NaN
    // and fails. Each recursive call replaces a Boolean by a Number or an object by its text, so
    // the recursion ends.
    if (ka == K::Boolean) return looseEquals(Value(a.asBoolean() ? 1.0 : 0.0), b);
    if (kb == K::Boolean) return looseEquals(a, Value(b.asBoolean() ? 1.0 : 0.0));
    if (ka == K::Object) return looseEquals(toPrimitive(a), b);
    if (kb == K::Object) return looseEquals(a, toPrimitive(b));
    return false;
}

String typeNameOf(const Value& v) {
    switch (effectiveKind(v)) {
        case Value::Kind::Undefined:
            return String(u"void");
        case Value::Kind::Null:
            return String(u"null");
        case Value::Kind::Boolean:
            return String(u"Boolean");
        case Value::Kind::Number: {
            double d = v.asNumber();
            // The name depends on the value, as there is one numeric kind: 3 is "int", while 3.5,
            // 2147483648 and NaN are "Number".
            bool isInt = d >= -2147483648.0 && d <= 2147483647.0 && d == std::trunc(d);
            return isInt ? String(u"int") : String(u"Number");
        }
        case Value::Kind::String:
            return String(u"String");
        case Value::Kind::Object:
            return v.asObject()->classInfo().shortName();
    }
    return String(u"void");
}

}  // namespace rt
