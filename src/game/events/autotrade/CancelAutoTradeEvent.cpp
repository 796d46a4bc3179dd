/*
 * Carries the id of the route to end; the EVENT_ID starts in lower case, unlike the class name.
 */
#include "game/events/autotrade/CancelAutoTradeEvent.h"

namespace game::events::autotrade {

RT_DEFINE_CLASS(CancelAutoTradeEvent, "game.events.autotrade.CancelAutoTradeEvent") { c.var(u"route_id", &CancelAutoTradeEvent::route_id); }

CancelAutoTradeEvent::CancelAutoTradeEvent(std::uint32_t routeId) : MvcEvent(EVENT_ID), route_id(routeId) {}

}  // namespace game::events::autotrade
