/*
 * Registers the id of the partner to look up; it names the partner, and no owner goes with it.
 */
#include "game/events/partners/GetPartnerInfoEvent.h"

namespace game::events::partners {

RT_DEFINE_CLASS(GetPartnerInfoEvent, "game.events.partners.GetPartnerInfoEvent") {
    c.var(u"role_partner_id", &GetPartnerInfoEvent::role_partner_id);
}

GetPartnerInfoEvent::GetPartnerInfoEvent(const rt::String& role_partner_id) : MvcEvent(EVENT_ID), role_partner_id(role_partner_id) {}

}  // namespace game::events::partners
