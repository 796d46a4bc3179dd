/*
 * A request without parameters; the constructor only hands EVENT_ID to the base.
 */
#include "game/events/guild/GetGuildSkillsEvent.h"

namespace game::events::guild {

RT_DEFINE_CLASS(GetGuildSkillsEvent, "game.events.guild.GetGuildSkillsEvent") {}

GetGuildSkillsEvent::GetGuildSkillsEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::guild
