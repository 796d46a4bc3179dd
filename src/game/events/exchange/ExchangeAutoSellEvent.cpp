/*
 * Carries a harbour id and a callback; auto_cd and auto_token are no parameters, so both stay
 * true.
 */
#include "game/events/exchange/ExchangeAutoSellEvent.h"

#include <utility>

namespace game::events::exchange {

RT_DEFINE_CLASS(ExchangeAutoSellEvent, "game.events.exchange.ExchangeAutoSellEvent") {}

ExchangeAutoSellEvent::ExchangeAutoSellEvent(std::uint32_t harborId, CallFun fun) : MvcEvent(EVENT_ID), callFun(std::move(fun)), harborId(harborId) {}

}  // namespace game::events::exchange
