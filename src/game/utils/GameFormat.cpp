/*
 * Turns numbers, durations, coordinates and dates into display text, without keeping any state.
 * The duration functions clamp negative input to zero and hand the layout to TimeUtil or
 * MyDateFormat. The amount functions format the magnitude and put the sign back last, and the date
 * functions all end in getDateStringByDate.
 */
#include "game/utils/GameFormat.h"

#include <algorithm>
#include <cmath>

#include "com/norrik/utils/MyDateFormat.h"
#include "game/common/CommonNew.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IConfig.h"
#include "game/utils/StringUtil.h"
#include "game/utils/TimeUtil.h"
#include "rt/Date.h"
#include "rt/Value.h"

namespace game::utils {

namespace {
using game::common::lang;
}  // namespace

// The multiplication is done in double because milliseconds soon exceed 32 bits: 3000000 s is
// 3000000000 ms.
rt::String GameFormat::getTimeStringBySecond(std::int32_t seconds) {
    return TimeUtil::conversion(static_cast<double>(std::max(seconds, 0)) * 1000, u"ms", 1);
}

rt::String GameFormat::getTimeStringByMillisecond(double millisecond) {
    double days = millisecond / 1000 / 24 / 3600;
    // Exactly 86400000 ms gives days = 1 and still takes the clock text; 90000000 ms gives about
    // 1.04 and shows 1 day.
    if (days > 1) return StringUtil::substitute(lang(u"3200011"), std::floor(days));
    return getTimeStringBySecond(rt::toInt32(rt::jsRound(millisecond / 1000)));
}

// The argument is in seconds, and values below zero count as 0.
rt::String GameFormat::getTimeStringByMinute(std::int32_t seconds) {
    return com::norrik::utils::MyDateFormat::getTimeStringByMinuteWithDay(std::max(seconds, 0), u"d ", u"h ",
                                                                          u"m ");
}

// The threshold decides just when shortening starts; the unit stays 10000. With from = 100000,
// 99999 is written out and 100000 becomes 10 units. Flooring the magnitude drops the rest towards
// zero, so -19999 with from = 10000 gives -1 unit, not -2.
rt::String GameFormat::myriad(double number, double from) {
    bool negative = number < 0;
    double x = std::fabs(number);
    rt::String text = x >= from ? rt::numberToString(std::floor(x / 10000)) + lang(u"010308")
                                : rt::numberToString(x);
    return negative ? rt::String(u"-") + text : text;
}

rt::String GameFormat::getMyriadNumber(double number) { return myriad(number, 10000); }
rt::String GameFormat::getMyriadNumber2(double number) { return myriad(number, 100000); }

rt::String GameFormat::getMyriadNumber3(double number) {
    bool negative = number < 0;
    double x = std::fabs(number);
    rt::String text;
    if (x >= 10000000) {
        double y = x / 100000000;
        // The trip through toFixed and back to a number drops trailing zeros: 10000000 gives
        // "0.10" and shows 0.1. 1234567890 gives 12.3 and shows 12.
        double shown = y >= 10 ? std::trunc(y) : rt::toNumber(rt::toFixed(y, 2));
        text = rt::numberToString(shown) + lang(u"010309");
    } else {
        text = rt::numberToString(x);
    }
    return negative ? rt::String(u"-") + text : text;
}

rt::String GameFormat::getBigChineseByNumber(std::uint32_t num) {
    static const char16_t* const kIds[] = {u"2700404", u"2700405", u"2700406", u"2700407",
                                           u"2700408", u"2700409", u"2700410"};
    // The range must match the seven ids; rejecting 0 also keeps the unsigned num - 1 from
    // wrapping.
    if (num < 1 || num > 7) return rt::String();
    return lang(kIds[num - 1]);
}

rt::String GameFormat::getCityInfoString(const rt::String& positionName, std::int32_t positionX,
                                         std::int32_t positionY) {
    // A null name is written out as the word null, as in "null (3,4)".
    return (positionName.isNull() ? rt::String(u"null") : positionName) + u" (" + rt::numberToString(positionX) +
           u"," + rt::numberToString(positionY) + u")";
}

rt::String GameFormat::getPointString(std::uint32_t x, std::uint32_t y) {
    return rt::String(u"[") + rt::numberToString(x) + u"," + rt::numberToString(y) + u"]";
}

rt::String GameFormat::getDateStringByDate(const rt::Ref<rt::Date>& date) {
    return com::norrik::utils::MyDateFormat::getDateStringByDate(date);
}

rt::String GameFormat::getDateStringByDateWithYear(const rt::Ref<rt::Date>& date) { return getDateStringByDate(date); }

rt::String GameFormat::getLogDateStringByDate(const rt::Ref<rt::Date>& date) { return getDateStringByDate(date); }

rt::String GameFormat::getMainBorderDateStringByDate(const rt::Ref<rt::Date>& date) {
    return getDateStringByDate(date);
}

rt::String GameFormat::getDateStringByMillisecond(double millisecond) {
    return getDateStringByDate(rt::make<rt::Date>(millisecond));
}

}  // namespace game::utils
