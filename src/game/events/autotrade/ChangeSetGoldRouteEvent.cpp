/*
 * Pairs a route id with the auto_token flag and publishes both by name; neither has a default
 * argument, so callers decide each one.
 */
#include "game/events/autotrade/ChangeSetGoldRouteEvent.h"

namespace game::events::autotrade {

RT_DEFINE_CLASS(ChangeSetGoldRouteEvent, "game.events.autotrade.ChangeSetGoldRouteEvent") { c.var(u"route_id", &ChangeSetGoldRouteEvent::route_id).var(u"auto_token", &ChangeSetGoldRouteEvent::auto_token); }

ChangeSetGoldRouteEvent::ChangeSetGoldRouteEvent(std::uint32_t route_id_, bool auto_token_) : MvcEvent(EVENT_ID), route_id(route_id_), auto_token(auto_token_) {}

}  // namespace game::events::autotrade
