#pragma once
// The clock-style duration text under GameFormat::getTimeStringBySecond, the hours-and-minutes
// text with language-table units, and two-digit padding. Unit words are texts of the language
// table (CommonNew::config()), read on every call.
#include <cstdint>

#include "rt/String.h"

namespace game::utils {

class TimeUtil {
public:
    // value in milliseconds (unit "ms"), seconds ("s") or minutes ("m").
    // Precision 1: [D«011004»HH:]|[HH:]MM:SS, e.g. 61 s -> "01:01", 3600 s -> "01:00:00",
    // 86400 s -> "1«011004»00:00:00". Precision 2: H«011001»:M«011002»:S«011003» with the
    // zero hours and minutes left out. Any other precision: the days prefix alone.
    static rt::String conversion(double value, const rt::String& unit = u"ms", std::int32_t precision = 1);
    // Hours «010305» and minutes «010306», unpadded, zero parts left out.
    static rt::String getTimeStringByMinute(std::int32_t seconds);
    // The decimal text of n with "0" in front below 10.
    static rt::String check10(std::int32_t n);
};

}  // namespace game::utils
