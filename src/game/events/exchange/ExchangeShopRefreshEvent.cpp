/*
 * Asks for a new shelf with no request values; the callback is the event's one own member.
 */
#include "game/events/exchange/ExchangeShopRefreshEvent.h"

#include <utility>

namespace game::events::exchange {

RT_DEFINE_CLASS(ExchangeShopRefreshEvent, "game.events.exchange.ExchangeShopRefreshEvent") {}

ExchangeShopRefreshEvent::ExchangeShopRefreshEvent(CallFun fun) : MvcEvent(EVENT_ID), callFun(std::move(fun)) {}

}  // namespace game::events::exchange
