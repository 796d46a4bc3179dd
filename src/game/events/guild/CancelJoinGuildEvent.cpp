/*
 * Carries the id of one guild, fixed at construction and listed by name in the class table.
 */
#include "game/events/guild/CancelJoinGuildEvent.h"

namespace game::events::guild {

RT_DEFINE_CLASS(CancelJoinGuildEvent, "game.events.guild.CancelJoinGuildEvent") {
    c.var(u"guild_id", &CancelJoinGuildEvent::guild_id);
}

CancelJoinGuildEvent::CancelJoinGuildEvent(const rt::String& guild_id_) : MvcEvent(EVENT_ID), guild_id(guild_id_) {}

}  // namespace game::events::guild
