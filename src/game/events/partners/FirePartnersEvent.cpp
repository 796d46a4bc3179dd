/*
 * Stores the id of the partner to fire and registers it.
 */
#include "game/events/partners/FirePartnersEvent.h"

namespace game::events::partners {

// The key matches the member's name but is a separate literal.
RT_DEFINE_CLASS(FirePartnersEvent, "game.events.partners.FirePartnersEvent") {
    c.var(u"role_partner_id", &FirePartnersEvent::role_partner_id);
}

FirePartnersEvent::FirePartnersEvent(const rt::String& role_partner_id) : MvcEvent(EVENT_ID), role_partner_id(role_partner_id) {}

}  // namespace game::events::partners
