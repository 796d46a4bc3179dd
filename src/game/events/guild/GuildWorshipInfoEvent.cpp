#include "game/events/guild/GuildWorshipInfoEvent.h"

namespace game::events::guild {

RT_DEFINE_CLASS(GuildWorshipInfoEvent, "game.events.guild.GuildWorshipInfoEvent") {}

GuildWorshipInfoEvent::GuildWorshipInfoEvent() : MvcEvent(EVENT_ID) {}
GuildWorshipInfoEvent::~GuildWorshipInfoEvent() = default;

}  // namespace game::events::guild
