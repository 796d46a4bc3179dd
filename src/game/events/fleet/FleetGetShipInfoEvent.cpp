/*
 * Asks for one ship's information by role_ship_id, the sole registered field; it is empty text
 * when omitted.
 */
#include "game/events/fleet/FleetGetShipInfoEvent.h"

namespace game::events::fleet {

RT_DEFINE_CLASS(FleetGetShipInfoEvent, "game.events.fleet.FleetGetShipInfoEvent") { c.var(u"role_ship_id", &FleetGetShipInfoEvent::role_ship_id); }

FleetGetShipInfoEvent::FleetGetShipInfoEvent(const rt::String& role_ship_id) : MvcEvent(EVENT_ID), role_ship_id(role_ship_id) {}

}  // namespace game::events::fleet
