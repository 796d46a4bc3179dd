/*
 * Asks for the shop with no request values; without an argument the callback is an empty function.
 */
#include "game/events/exchange/ExchangeGetShopEvent.h"

#include <utility>

namespace game::events::exchange {

RT_DEFINE_CLASS(ExchangeGetShopEvent, "game.events.exchange.ExchangeGetShopEvent") {}

ExchangeGetShopEvent::ExchangeGetShopEvent(CallFun fun) : MvcEvent(EVENT_ID), callFun(std::move(fun)) {}

}  // namespace game::events::exchange
