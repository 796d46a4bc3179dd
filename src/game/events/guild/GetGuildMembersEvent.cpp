/*
 * Carries a page number and a search text, both registered by name.
 */
#include "game/events/guild/GetGuildMembersEvent.h"

namespace game::events::guild {

RT_DEFINE_CLASS(GetGuildMembersEvent, "game.events.guild.GetGuildMembersEvent") {
    c.var(u"page", &GetGuildMembersEvent::page).var(u"search", &GetGuildMembersEvent::search);
}

// Without a second argument the search text is empty.
GetGuildMembersEvent::GetGuildMembersEvent(std::uint32_t page_, const rt::String& search_) : MvcEvent(EVENT_ID), page(page_), search(search_) {}

}  // namespace game::events::guild
