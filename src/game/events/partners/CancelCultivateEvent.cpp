/*
 * Copies the partner's id into the event and registers it as the single variable of the discard
 * request.
 */
#include "game/events/partners/CancelCultivateEvent.h"

namespace game::events::partners {

RT_DEFINE_CLASS(CancelCultivateEvent, "game.events.partners.CancelCultivateEvent") {
    c.var(u"role_partner_id", &CancelCultivateEvent::role_partner_id);
}

CancelCultivateEvent::CancelCultivateEvent(const rt::String& role_partner_id) : MvcEvent(EVENT_ID), role_partner_id(role_partner_id) {}

}  // namespace game::events::partners
