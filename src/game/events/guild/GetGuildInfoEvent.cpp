/*
 * A request without parameters, so the class table registers no fields.
 */
#include "game/events/guild/GetGuildInfoEvent.h"

namespace game::events::guild {

RT_DEFINE_CLASS(GetGuildInfoEvent, "game.events.guild.GetGuildInfoEvent") {}

GetGuildInfoEvent::GetGuildInfoEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::guild
