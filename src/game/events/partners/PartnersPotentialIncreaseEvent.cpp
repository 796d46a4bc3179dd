/*
 * Registers the partner whose potential is to rise.
 */
#include "game/events/partners/PartnersPotentialIncreaseEvent.h"

namespace game::events::partners {

RT_DEFINE_CLASS(PartnersPotentialIncreaseEvent, "game.events.partners.PartnersPotentialIncreaseEvent") {
    c.var(u"role_partner_id", &PartnersPotentialIncreaseEvent::role_partner_id);
}

// The member takes the parameter of the same name; no amount is passed along with it.
PartnersPotentialIncreaseEvent::PartnersPotentialIncreaseEvent(const rt::String& role_partner_id) : MvcEvent(EVENT_ID), role_partner_id(role_partner_id) {}

}  // namespace game::events::partners
