/*
 * Carries a ship id and a partner id, both registered by name. The registered strings are separate
 * from the member names, so renaming a member leaves them unchanged.
 */
#include "game/events/fleet/FleetPutOnPartnerEvent.h"

namespace game::events::fleet {

RT_DEFINE_CLASS(FleetPutOnPartnerEvent, "game.events.fleet.FleetPutOnPartnerEvent") {
    c.var(u"role_ship_id", &FleetPutOnPartnerEvent::role_ship_id);
    c.var(u"role_partner_id", &FleetPutOnPartnerEvent::role_partner_id);
}

FleetPutOnPartnerEvent::FleetPutOnPartnerEvent(const rt::String& role_ship_id, const rt::String& role_partner_id) : MvcEvent(EVENT_ID), role_ship_id(role_ship_id), role_partner_id(role_partner_id) {}

}  // namespace game::events::fleet
