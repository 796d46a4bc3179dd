#pragma once
// The game's own texts for durations, large amounts (units of ten thousand and of a hundred
// million, words from the language table) and coordinates. Static operations only.
#include <cstdint>

#include "rt/Forward.h"
#include "rt/Object.h"
#include "rt/String.h"

namespace game::utils {

class GameFormat {
public:
    // TimeUtil::conversion of max(seconds, 0) s, precision 1: negative durations show "00:00".
    static rt::String getTimeStringBySecond(std::int32_t seconds);
    // Above one day (strictly): «3200011» with the whole days for {0}; otherwise the clock text
    // of the seconds rounded half up.
    static rt::String getTimeStringByMillisecond(double millisecond);
    // Days, hours and minutes with "d ", "h ", "m ": 90061 -> "1d 1h 01m ".
    static rt::String getTimeStringByMinute(std::int32_t seconds);
    // From 10000 on: whole tens of thousands and «010308» (the rest dropped); else the number.
    static rt::String getMyriadNumber(double number);
    // As getMyriadNumber, from 100000 on.
    static rt::String getMyriadNumber2(double number);
    // From 10000000 on: hundreds of millions (two decimals below 10, whole from 10) and «010309».
    static rt::String getMyriadNumber3(double number);
    // «2700404» … «2700410» for 1 … 7; a null text otherwise.
    static rt::String getBigChineseByNumber(std::uint32_t num);
    // "name (x,y)"
    static rt::String getCityInfoString(const rt::String& positionName, std::int32_t positionX,
                                        std::int32_t positionY);
    // "[x,y]"
    static rt::String getPointString(std::uint32_t x, std::uint32_t y);
    // The locale date text of a date (MyDateFormat::getDateStringByDate); all four the same. A
    // null date is the null-reference error.
    static rt::String getDateStringByDate(const rt::Ref<rt::Date>& date);
    static rt::String getDateStringByDateWithYear(const rt::Ref<rt::Date>& date);
    static rt::String getLogDateStringByDate(const rt::Ref<rt::Date>& date);
    static rt::String getMainBorderDateStringByDate(const rt::Ref<rt::Date>& date);
    // getDateStringByDate of the date millisecond ms after 1970-01-01 00:00 UTC.
    static rt::String getDateStringByMillisecond(double millisecond);

private:
    static rt::String myriad(double number, double from);
};

}  // namespace game::utils
