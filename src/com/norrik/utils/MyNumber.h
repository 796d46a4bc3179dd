#pragma once
// Rounding to a number of decimals, thousands separators, left padding and the conversion of
// full-width digits typed by the player into ASCII digits. Static operations only.
#include <cstdint>

#include "rt/String.h"

namespace com::norrik::utils {

class MyNumber {
public:
    // value rounded half up (toward +infinity) to n decimals: RoundNum(2.5, 0) = 3,
    // RoundNum(-2.5, 0) = -2. Computed in doubles; n is meant for 0 to 9.
    static double RoundNum(double value, std::uint32_t nRoundToInterval);
    // value rounded down to n decimals: myFloor(1.15, 2) = 1.14 (1.15 * 100 is just below 115).
    static double myFloor(double value, double nRoundToInterval = 1);
    // floor(value * 10000) / 100.
    static double RoundPercent(double value);
    // The whole part of value with "," every three digits: 1234567.89 -> "1,234,567".
    // An infinite value is written whole ("Infinity", "-Infinity").
    static rt::String addNumberSeparator(double value);
    // str with flag put in front until it is at least len long. An empty flag cannot make the
    // text grow, so str comes back unchanged. A null str is the null-reference error.
    static rt::String fillZeros(const rt::String& str, std::int32_t len, const rt::String& flag = u"0");
    // src with every full-width digit (U+FF10..U+FF19) replaced by its ASCII digit. A null src
    // is the null-reference error.
    static rt::String changeFullNumberToNumer(const rt::String& src);

private:
    static char16_t changeFullNumber(char16_t c);
};

}  // namespace com::norrik::utils
