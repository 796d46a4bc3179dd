/*
 * Carries the id of the ship whose enhancement is cancelled, registered as role_ship_id although
 * the constructor's parameter is spelt roleShipID.
 */
#include "game/events/fleet/enhance/EnhanceCancelEvent.h"

namespace game::events::fleet::enhance {

RT_DEFINE_CLASS(EnhanceCancelEvent, "game.events.fleet.enhance.EnhanceCancelEvent") { c.var(u"role_ship_id", &EnhanceCancelEvent::role_ship_id); }

EnhanceCancelEvent::EnhanceCancelEvent(const rt::String& roleShipID) : MvcEvent(EVENT_ID), role_ship_id(roleShipID) {}

}  // namespace game::events::fleet::enhance
