/*
 * Signals the request by event id alone; the callback parameter is unnamed because nothing reads
 * it.
 */
#include "game/events/exchange/ExchangeInformationEvent.h"

#include <utility>

namespace game::events::exchange {

RT_DEFINE_CLASS(ExchangeInformationEvent, "game.events.exchange.ExchangeInformationEvent") {}

ExchangeInformationEvent::ExchangeInformationEvent(const CallFun&) : MvcEvent(EVENT_ID) {}

}  // namespace game::events::exchange
