/*
 * A request without fields, identified by the id "guildGetBidInfoEvent" passed to the base.
 */
#include "game/events/guild/GuildGetBidInfoEvent.h"

namespace game::events::guild {

RT_DEFINE_CLASS(GuildGetBidInfoEvent, "game.events.guild.GuildGetBidInfoEvent") {}

GuildGetBidInfoEvent::GuildGetBidInfoEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::guild
