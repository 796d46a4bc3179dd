/*
 * Registers the partner's id for the training request.
 */
#include "game/events/partners/GetCultivateEvent.h"

namespace game::events::partners {

RT_DEFINE_CLASS(GetCultivateEvent, "game.events.partners.GetCultivateEvent") {
    c.var(u"role_partner_id", &GetCultivateEvent::role_partner_id);
}

// A call without an argument stores rt::String::empty(); the variable stays registered.
GetCultivateEvent::GetCultivateEvent(const rt::String& role_partner_id) : MvcEvent(EVENT_ID), role_partner_id(role_partner_id) {}

}  // namespace game::events::partners
