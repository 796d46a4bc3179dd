/*
 * Carries only the optional callback; it is taken by value and moved in, which spares a copy.
 */
#include "game/events/exchange/ExchangeGetInfoEvent.h"

#include <utility>

namespace game::events::exchange {

RT_DEFINE_CLASS(ExchangeGetInfoEvent, "game.events.exchange.ExchangeGetInfoEvent") {}

ExchangeGetInfoEvent::ExchangeGetInfoEvent(CallFun fun) : MvcEvent(EVENT_ID), callFun(std::move(fun)) {}

}  // namespace game::events::exchange
