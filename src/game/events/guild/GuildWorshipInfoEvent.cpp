/*
 * A request without fields, with an id distinct from that of GuildWorshipEvent.
 */
#include "game/events/guild/GuildWorshipInfoEvent.h"

namespace game::events::guild {

RT_DEFINE_CLASS(GuildWorshipInfoEvent, "game.events.guild.GuildWorshipInfoEvent") {}

GuildWorshipInfoEvent::GuildWorshipInfoEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::guild
