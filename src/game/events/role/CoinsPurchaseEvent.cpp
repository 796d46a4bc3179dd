/*
 * Registers the purchase step under the key n and stores the number as given, without a range
 * check.
 */
#include "game/events/role/CoinsPurchaseEvent.h"

namespace game::events::role {

RT_DEFINE_CLASS(CoinsPurchaseEvent, "game.events.role.CoinsPurchaseEvent") { c.var(u"n", &CoinsPurchaseEvent::n); }

CoinsPurchaseEvent::CoinsPurchaseEvent(std::uint32_t num) : MvcEvent(EVENT_ID), n(num) {}

}  // namespace game::events::role
