/*
 * Asks for the market trends without parameters; the callback is the one thing a caller can
 * supply.
 */
#include "game/events/exchange/ExchangeGetMarketEvent.h"

#include <utility>

namespace game::events::exchange {

RT_DEFINE_CLASS(ExchangeGetMarketEvent, "game.events.exchange.ExchangeGetMarketEvent") {}

ExchangeGetMarketEvent::ExchangeGetMarketEvent(CallFun fun) : MvcEvent(EVENT_ID), callFun(std::move(fun)) {}

}  // namespace game::events::exchange
