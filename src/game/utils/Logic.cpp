/*
 * Computes gold prices, each rounded up to whole gold, and replaces the line-break marker in
 * texts. The QQ platform has its own study factor and a minimum price for clearing a cool-down.
 */
#include "game/utils/Logic.h"

#include <algorithm>
#include <cmath>

#include "game/common/CommonNew.h"
#include "rt/Object.h"

namespace game::utils {

double Logic::getStudySkillMoney(std::uint32_t time) {
    double base = std::pow(static_cast<double>(time), 0.4);
    // For time 100 the power is about 6.31: 7 gold on QQ, and 6 elsewhere (5.05 rounded up).
    return game::common::CommonNew::is_QQ() ? std::ceil(base) : std::ceil(base * 0.8);
}

double Logic::getClearCDMemoy(double second_price, std::int32_t leftTime, const rt::String& cdName) {
    double price;
    if (cdName == u"study2" || cdName == u"study")
        price = getStudySkillMoney(static_cast<std::uint32_t>(leftTime));
    else
        price = std::ceil((second_price / CD_UNITS) * leftTime);
    // The minimum comes after rounding and covers study prices too.
    if (game::common::CommonNew::is_QQ()) price = std::max(price, 4.0);
    return price;
}

double Logic::getQuickVipUpMoney(std::int32_t value) {
    return std::max(std::ceil(static_cast<double>(value) / 10), 4.0);
}

rt::String Logic::changeEnterFlagToHtmlText(const rt::String& src) {
    if (src.isNull()) rt::throwNullReference();
    return src.replaceAll(u"[br]", u"\n");
}

}  // namespace game::utils
