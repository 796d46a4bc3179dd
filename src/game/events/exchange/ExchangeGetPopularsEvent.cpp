/*
 * Identified by its event id and carrying no request values, just the callback moved into the
 * event.
 */
#include "game/events/exchange/ExchangeGetPopularsEvent.h"

#include <utility>

namespace game::events::exchange {

RT_DEFINE_CLASS(ExchangeGetPopularsEvent, "game.events.exchange.ExchangeGetPopularsEvent") {}

ExchangeGetPopularsEvent::ExchangeGetPopularsEvent(CallFun fun) : MvcEvent(EVENT_ID), callFun(std::move(fun)) {}

}  // namespace game::events::exchange
