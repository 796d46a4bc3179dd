/*
 * Carries a ship id and the id of the captain leaving it, both registered by name. The second name
 * is off_partner_id, not role_partner_id as when assigning.
 */
#include "game/events/fleet/FleetTakeOffPartnerEvent.h"

namespace game::events::fleet {

RT_DEFINE_CLASS(FleetTakeOffPartnerEvent, "game.events.fleet.FleetTakeOffPartnerEvent") {
    c.var(u"role_ship_id", &FleetTakeOffPartnerEvent::role_ship_id);
    c.var(u"off_partner_id", &FleetTakeOffPartnerEvent::off_partner_id);
}

FleetTakeOffPartnerEvent::FleetTakeOffPartnerEvent(const rt::String& role_ship_id, const rt::String& off_partner_id) : MvcEvent(EVENT_ID), role_ship_id(role_ship_id), off_partner_id(off_partner_id) {}

}  // namespace game::events::fleet
