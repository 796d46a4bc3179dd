/*
 * Holds the two sides of a deal as separate lists.
 */
#include "game/vo/exchange/ExchangeTradeVO.h"

#include "rt/Array.h"

namespace game::vo::exchange {

RT_DEFINE_CLASS(ExchangeTradeVO, "game.vo.exchange.ExchangeTradeVO") {
    c.var(u"purchase", &ExchangeTradeVO::purchase).var(u"sell", &ExchangeTradeVO::sell).constructible();
}

// Both lists exist from the start, so lines can be pushed without a null check.
ExchangeTradeVO::ExchangeTradeVO() : purchase(rt::make<rt::Array>()), sell(rt::make<rt::Array>()) {}

}  // namespace game::vo::exchange
