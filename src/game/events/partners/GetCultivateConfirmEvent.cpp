/*
 * Registers the partner whose training result is to be saved; the result itself is not carried by
 * the event.
 */
#include "game/events/partners/GetCultivateConfirmEvent.h"

namespace game::events::partners {

RT_DEFINE_CLASS(GetCultivateConfirmEvent, "game.events.partners.GetCultivateConfirmEvent") {
    c.var(u"role_partner_id", &GetCultivateConfirmEvent::role_partner_id);
}

GetCultivateConfirmEvent::GetCultivateConfirmEvent(const rt::String& role_partner_id) : MvcEvent(EVENT_ID), role_partner_id(role_partner_id) {}

}  // namespace game::events::partners
