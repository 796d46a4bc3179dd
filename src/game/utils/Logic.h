#pragma once
// The gold prices the client computes itself (clearing a cool-down, raising the VIP level at
// once) and the line-break marker of language texts. Static operations only.
#include <cstdint>

#include "rt/String.h"

namespace game::utils {

class Logic {
public:
    // A second_price of CD_UNITS is one gold per second.
    static constexpr std::uint32_t CD_UNITS = 10000000;

    // cdName "study2" or "study" (exact): the study price of leftTime; any other: ceil of
    // second_price / CD_UNITS * leftTime. At least 4 on the QQ platform.
    static double getClearCDMemoy(double second_price, std::int32_t leftTime, const rt::String& cdName = u"");
    // max(ceil(value / 10), 4).
    static double getQuickVipUpMoney(std::int32_t value);
    // Every "[br]" becomes a line feed. A null src is the null-reference error.
    static rt::String changeEnterFlagToHtmlText(const rt::String& src);

private:
    // ceil(time^0.4) on the QQ platform, ceil(time^0.4 * 0.8) elsewhere.
    static double getStudySkillMoney(std::uint32_t time);
};

}  // namespace game::utils
