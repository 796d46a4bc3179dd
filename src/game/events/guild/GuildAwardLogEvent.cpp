/*
 * A request without fields, told apart by its lower-case-initial id "guildAwardLogEvent".
 */
#include "game/events/guild/GuildAwardLogEvent.h"

namespace game::events::guild {

RT_DEFINE_CLASS(GuildAwardLogEvent, "game.events.guild.GuildAwardLogEvent") {}

GuildAwardLogEvent::GuildAwardLogEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::guild
