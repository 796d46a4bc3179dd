/*
 * Splits a duration into days, hours, minutes and seconds, dropping fractions, and joins the parts
 * with unit words; the hours-and-minutes text is left to MyDateFormat.
 */
#include "game/utils/TimeUtil.h"

#include <cmath>

#include "com/norrik/utils/MyDateFormat.h"
#include "game/common/CommonNew.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IConfig.h"
#include "rt/Value.h"

namespace game::utils {

namespace {
using game::common::lang;
rt::String num(std::int32_t n) { return rt::numberToString(n); }
}  // namespace

rt::String TimeUtil::check10(std::int32_t n) { return n < 10 ? rt::String(u"0") + num(n) : num(n); }

rt::String TimeUtil::conversion(double value, const rt::String& unit, std::int32_t precision) {
    double v = value;
    if (unit == u"m") v = value * 60000;
    else if (unit == u"s") v = value * 1000;
    // H counts the whole hours of all days together, so 90061 s gives H 25, M 1, S 1 and D 1.
    std::int32_t H = rt::toInt32(v / 3600000);
    double r = std::fmod(v, 3600000);
    std::int32_t M = rt::toInt32(r / 60000);
    std::int32_t S = rt::toInt32(std::fmod(r, 60000) / 1000);
    std::int32_t D = H / 24;
    rt::String prefix = u"";
    // From 24 hours on, the prefix already carries the hours beyond the full days, so both formats
    // below add hours only for H from 1 to 23. In precision 1, 90061 s becomes
    // "1«011004»01:01:01".
    if (H > 23) prefix = num(D) + lang(u"011004") + check10(H % 24) + u":";
    if (precision == 1) {
        rt::String out = prefix;
        if (H >= 1 && H <= 23) out += check10(H) + u":";
        return out + check10(M) + u":" + check10(S);
    }
    if (precision == 2) {
        rt::String out = prefix;
        if (H >= 1 && H <= 23) out += num(H) + lang(u"011001") + u":";
        if (M > 0) out += num(M) + lang(u"011002") + u":";
        return out + num(S) + lang(u"011003");
    }
    return prefix;
}

rt::String TimeUtil::getTimeStringByMinute(std::int32_t seconds) {
    return com::norrik::utils::MyDateFormat::getTimeStringByMinute(seconds, lang(u"010305"), lang(u"010306"),
                                                                   false);
}

}  // namespace game::utils
