/*
 * Registers a partner id and an option name, the two values that select a preview.
 */
#include "game/events/partners/GetCultivateReviewEvent.h"

namespace game::events::partners {

RT_DEFINE_CLASS(GetCultivateReviewEvent, "game.events.partners.GetCultivateReviewEvent") {
    c.var(u"role_partner_id", &GetCultivateReviewEvent::role_partner_id)
        .var(u"enhance_name", &GetCultivateReviewEvent::enhance_name);
}

// Both arguments are strings, so the compiler accepts them swapped: partner first.
GetCultivateReviewEvent::GetCultivateReviewEvent(const rt::String& role_partner_id, const rt::String& enhance_name) : MvcEvent(EVENT_ID), role_partner_id(role_partner_id), enhance_name(enhance_name) {}

}  // namespace game::events::partners
