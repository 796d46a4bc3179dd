/*
 * A request without fields, identified by the id "guildGetGamesEvent" passed to the base.
 */
#include "game/events/guild/GuildGetGamesEvent.h"

namespace game::events::guild {

RT_DEFINE_CLASS(GuildGetGamesEvent, "game.events.guild.GuildGetGamesEvent") {}

GuildGetGamesEvent::GuildGetGamesEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::guild
