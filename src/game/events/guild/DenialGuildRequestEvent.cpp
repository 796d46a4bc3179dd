/*
 * Carries a user id and a page number, stored by the constructor and registered by name in the
 * class table.
 */
#include "game/events/guild/DenialGuildRequestEvent.h"

namespace game::events::guild {

RT_DEFINE_CLASS(DenialGuildRequestEvent, "game.events.guild.DenialGuildRequestEvent") {
    c.var(u"user_id", &DenialGuildRequestEvent::user_id).var(u"page", &DenialGuildRequestEvent::page);
}

DenialGuildRequestEvent::DenialGuildRequestEvent(const rt::String& user_id_, std::uint32_t page_) : MvcEvent(EVENT_ID), user_id(user_id_), page(page_) {}

}  // namespace game::events::guild
