/*
 * Carries the page, search text and filters of a guild list query, all registered by name.
 */
#include "game/events/guild/GetGuildListEvent.h"

namespace game::events::guild {

RT_DEFINE_CLASS(GetGuildListEvent, "game.events.guild.GetGuildListEvent") {
    c.var(u"page", &GetGuildListEvent::page).var(u"search", &GetGuildListEvent::search).var(u"join_guilds", &GetGuildListEvent::join_guilds).var(u"guild_id", &GetGuildListEvent::guild_id);
}

// With only a page given, search is empty, join_guilds false and guild_id "0".
GetGuildListEvent::GetGuildListEvent(std::uint32_t page_, const rt::String& search_, bool join_guilds_, const rt::String& guild_id_) : MvcEvent(EVENT_ID), page(page_), search(search_), join_guilds(join_guilds_), guild_id(guild_id_) {}

}  // namespace game::events::guild
