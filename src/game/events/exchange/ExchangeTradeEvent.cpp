/*
 * Carries a staged deal in the base event's data rather than in a member of its own, next to the
 * cool-down flag and callback.
 */
#include "game/events/exchange/ExchangeTradeEvent.h"

#include <utility>

#include "game/vo/exchange/ExchangeTradeVO.h"

namespace game::events::exchange {

RT_DEFINE_CLASS(ExchangeTradeEvent, "game.events.exchange.ExchangeTradeEvent") {}

ExchangeTradeEvent::ExchangeTradeEvent(const rt::Ref<vo::exchange::ExchangeTradeVO>& data, bool autoCD, CallFun fun) : MvcEvent(EVENT_ID, rt::Value(data)), callFun(std::move(fun)), auto_cd(autoCD) {}

// Reads the deal back under the type the constructor wrapped.
rt::Ref<vo::exchange::ExchangeTradeVO> ExchangeTradeEvent::trade() const {
    return data.as<vo::exchange::ExchangeTradeVO>();
}

}  // namespace game::events::exchange
