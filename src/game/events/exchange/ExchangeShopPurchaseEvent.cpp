/*
 * Carries the shelf entry's id and a callback; auto_cd is true unless the caller passes false,
 * auto_token is always initialised true.
 */
#include "game/events/exchange/ExchangeShopPurchaseEvent.h"

#include <utility>

namespace game::events::exchange {

RT_DEFINE_CLASS(ExchangeShopPurchaseEvent, "game.events.exchange.ExchangeShopPurchaseEvent") {}

ExchangeShopPurchaseEvent::ExchangeShopPurchaseEvent(std::uint32_t id, bool autoCD, CallFun fun) : MvcEvent(EVENT_ID), id(id), callFun(std::move(fun)), auto_cd(autoCD) {}

}  // namespace game::events::exchange
