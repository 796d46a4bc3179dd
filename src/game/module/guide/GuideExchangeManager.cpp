#include "game/module/guide/GuideExchangeManager.h"

#include <cmath>

#include "game/model/MainModelLocator.h"
#include "game/module/guide/GuideManager.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/Point.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideExchangeManager, "game.module.guide.GuideExchangeManager") {}

namespace {

rt::Ref<vo::exchange::ExchangeInfoVO> market() {
    const auto& main = model::MainModelLocator::getInstance()->main;
    return main ? main->exchangeInfoVO() : nullptr;
}

// A number member of a row or value object; 0 when it has none or it is not finite.
double numberOf(const rt::Value& v, const char16_t* name) {
    const auto o = v.as<rt::Object>();
    if (!o || !rt::hasProperty(*o, name)) return 0;
    const double n = rt::toNumber(rt::getProperty(*o, name));
    return std::isfinite(n) ? n : 0;
}

std::int32_t clampToInt(double sum) {
    if (sum > 2147483647.0) return 2147483647;
    if (sum < -2147483647.0) return -2147483647;
    return static_cast<std::int32_t>(sum);
}

}  // namespace

void GuideExchangeManager::guideSailHarborScene(const rt::Ref<rt::Point>& p) {
    GuideManager::getInstance()->guideOperate(p, u"040258", 4, 1);
}

std::int32_t GuideExchangeManager::exchangeProfit() const {
    const auto info = market();
    if (!info) return -1;
    const auto cargoes = info->cargoes();
    if (!cargoes) return -1;
    double sum = 0;
    for (const rt::Value& good : cargoes->items())
        sum += (numberOf(good, u"price") - numberOf(good, u"cost")) * numberOf(good, u"amount");
    return clampToInt(sum);
}

std::int32_t GuideExchangeManager::exchangeSpecial() const {
    const auto info = market();
    if (!info || !info->specialties) return -1;
    double sum = 0;
    for (const rt::Value& s : info->specialties->items()) sum += numberOf(s, u"max_quantity") - numberOf(s, u"quantity");
    return clampToInt(sum);
}

}  // namespace game::module::guide
