#include "game/events/guild/AcceptGuildRequestEvent.h"

namespace game::events::guild {

// Carries an applicant's id and a page number, both set at construction and exposed by name
// through the class table.
RT_DEFINE_CLASS(AcceptGuildRequestEvent, "game.events.guild.AcceptGuildRequestEvent") {
    c.var(u"user_id", &AcceptGuildRequestEvent::user_id).var(u"page", &AcceptGuildRequestEvent::page);
}

// The arguments replace the header's defaults.
AcceptGuildRequestEvent::AcceptGuildRequestEvent(const rt::String& user_id_, std::uint32_t page_) : MvcEvent(EVENT_ID), user_id(user_id_), page(page_) {}

}  // namespace game::events::guild
