/*
 * Holds one line of a deal as typed numbers and writes it out as a dynamic object for the request.
 */
#include "game/vo/exchange/ExchangeTradeItemVO.h"

#include "rt/DynObject.h"

namespace game::vo::exchange {

RT_DEFINE_CLASS(ExchangeTradeItemVO, "game.vo.exchange.ExchangeTradeItemVO") {
    c.var(u"commodity_id", &ExchangeTradeItemVO::commodity_id)
        .var(u"price", &ExchangeTradeItemVO::price)
        .var(u"amount", &ExchangeTradeItemVO::amount)
        .var(u"cost", &ExchangeTradeItemVO::cost)
        .constructible();
}

rt::Value ExchangeTradeItemVO::toRequest() const {
    // A new object is filled at each call, so later changes to the line do not reach a request
    // value made earlier.
    auto o = rt::make<rt::DynObject>();
    o->set(u"commodity_id", commodity_id);
    o->set(u"price", price);
    o->set(u"amount", amount);
    o->set(u"cost", cost);
    return rt::Value(o);
}

}  // namespace game::vo::exchange
