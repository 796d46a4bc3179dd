/*
 * Registers the partner to dismiss by id alone; the event does not say which post, route or ship
 * it leaves.
 */
#include "game/events/partners/PartnerDismissEvent.h"

namespace game::events::partners {

RT_DEFINE_CLASS(PartnerDismissEvent, "game.events.partners.PartnerDismissEvent") {
    c.var(u"role_partner_id", &PartnerDismissEvent::role_partner_id);
}

PartnerDismissEvent::PartnerDismissEvent(const rt::String& role_partner_id) : MvcEvent(EVENT_ID), role_partner_id(role_partner_id) {}

}  // namespace game::events::partners
