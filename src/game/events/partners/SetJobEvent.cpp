/*
 * Maps a partner and a post number to registered variables.
 */
#include "game/events/partners/SetJobEvent.h"

namespace game::events::partners {

RT_DEFINE_CLASS(SetJobEvent, "game.events.partners.SetJobEvent") {
    // For partner 7 and post 0, role_partner_id is 7 and job_id is 0.
    c.var(u"role_partner_id", &SetJobEvent::partner_id)
        .var(u"job_id", &SetJobEvent::job_id);
}

SetJobEvent::SetJobEvent(const rt::String& partner_id, std::uint32_t job_id) : MvcEvent(EVENT_ID), partner_id(partner_id), job_id(job_id) {}

}  // namespace game::events::partners
