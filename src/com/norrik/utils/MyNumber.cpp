/*
 * Rounds by scaling: a value is multiplied by a power of ten, cut or rounded to a whole number and
 * divided back, all in doubles. The separator routine peels off three digits at a time from the
 * right and pads each group through fillZeros. The full-width conversion maps one code unit at a
 * time on a copy of the text.
 */
#include "com/norrik/utils/MyNumber.h"

#include <cmath>
#include <string>

#include "rt/Object.h"
#include "rt/Value.h"

namespace com::norrik::utils {

namespace {
double scaleOf(double decimals) { return std::trunc(std::pow(10.0, decimals)); }
}  // namespace

double MyNumber::RoundNum(double value, std::uint32_t nRoundToInterval) {
    double k = scaleOf(nRoundToInterval);
    return rt::jsRound(value * k) / k;
}

double MyNumber::myFloor(double value, double nRoundToInterval) {
    double k = scaleOf(nRoundToInterval);
    return std::floor(value * k) / k;
}

// Cuts, never rounds up: 0.12345 becomes 1234 after the floor and 12.34 as the result.
double MyNumber::RoundPercent(double value) { return std::floor(value * 10000) / 100; }

rt::String MyNumber::addNumberSeparator(double value) {
    bool negative = value < 0;
    double d = std::fabs(value);
    rt::String text = u"";
    // An infinite amount has no groups to split off (the loop would never end): it is written whole.
    while (d >= 1000 && std::isfinite(d)) {
        // Inner groups need their zeros: 1005 leaves rest 5, written ",005", and then d = 1,
        // giving "1,005".
        double rest = std::trunc(std::fmod(d, 1000));
        text = rt::String(u",") + fillZeros(rt::numberToString(rest), 3, u"0") + text;
        d = std::floor(d / 1000);
    }
    text = rt::numberToString(std::floor(d)) + text;
    return negative ? rt::String(u"-") + text : text;
}

rt::String MyNumber::fillZeros(const rt::String& str, std::int32_t len, const rt::String& flag) {
    if (str.isNull()) rt::throwNullReference();
    if (flag.isEmpty()) return str;
    std::u16string out(str.view());
    std::u16string prefix;
    // Signed 64-bit arithmetic, so a text longer than len, or a negative len, gives a negative
    // count instead of wrapping.
    std::int64_t missing = static_cast<std::int64_t>(len) - static_cast<std::int64_t>(out.size());
    if (missing <= 0) return str;
    // Each step puts the whole flag in front, so the count of steps is missing / |flag| rounded up.
    std::int64_t steps = (missing + static_cast<std::int64_t>(flag.length()) - 1) /
                         static_cast<std::int64_t>(flag.length());
    // A longer flag can overshoot len: "5" with len 4 and flag "ab" takes 2 steps and gives
    // "abab5".
    for (std::int64_t i = 0; i < steps; ++i) prefix.append(flag.view());
    return rt::String(prefix + out);
}

char16_t MyNumber::changeFullNumber(char16_t c) {
    if (c >= u'\xFF10' && c <= u'\xFF19') return static_cast<char16_t>(u'0' + (c - u'\xFF10'));
    return c;
}

rt::String MyNumber::changeFullNumberToNumer(const rt::String& src) {
    if (src.isNull()) rt::throwNullReference();
    std::u16string out(src.view());
    for (auto& c : out) c = changeFullNumber(c);
    return rt::String(std::move(out));
}

}  // namespace com::norrik::utils
