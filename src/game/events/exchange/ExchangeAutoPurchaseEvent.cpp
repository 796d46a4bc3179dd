/*
 * Carries a harbour id, the cool-down flag and the popular-goods choice to the purchase command;
 * auto_token is no parameter and stays true from the class.
 */
#include "game/events/exchange/ExchangeAutoPurchaseEvent.h"

#include <utility>

namespace game::events::exchange {

RT_DEFINE_CLASS(ExchangeAutoPurchaseEvent, "game.events.exchange.ExchangeAutoPurchaseEvent") {}

ExchangeAutoPurchaseEvent::ExchangeAutoPurchaseEvent(std::uint32_t harborId, bool autoCD, CallFun fun, bool isPurchasePopulay) : MvcEvent(EVENT_ID), callFun(std::move(fun)), harborId(harborId), auto_cd(autoCD), isPurchasePopulay(isPurchasePopulay) {}

}  // namespace game::events::exchange
