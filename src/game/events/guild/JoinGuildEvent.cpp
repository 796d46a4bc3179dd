/*
 * Carries a guild id and the applicant's message, both registered by name.
 */
#include "game/events/guild/JoinGuildEvent.h"

namespace game::events::guild {

RT_DEFINE_CLASS(JoinGuildEvent, "game.events.guild.JoinGuildEvent") {
    c.var(u"guild_id", &JoinGuildEvent::guild_id).var(u"message", &JoinGuildEvent::message);
}

// Both are strings, so the id must come first.
JoinGuildEvent::JoinGuildEvent(const rt::String& guild_id_, const rt::String& message_) : MvcEvent(EVENT_ID), guild_id(guild_id_), message(message_) {}

}  // namespace game::events::guild
