/*
 * Carries just a harbour id and a callback; unlike the sell event it has no auto_cd or auto_token.
 */
#include "game/events/exchange/ExchangeAutoTradeEvent.h"

#include <utility>

namespace game::events::exchange {

RT_DEFINE_CLASS(ExchangeAutoTradeEvent, "game.events.exchange.ExchangeAutoTradeEvent") {}

ExchangeAutoTradeEvent::ExchangeAutoTradeEvent(std::uint32_t harborId, CallFun fun) : MvcEvent(EVENT_ID), callFun(std::move(fun)), harborId(harborId) {}

}  // namespace game::events::exchange
