/*
 * A signal without data: its event id is the whole message.
 */
#include "game/events/guild/ExitGuildEvent.h"

namespace game::events::guild {

RT_DEFINE_CLASS(ExitGuildEvent, "game.events.guild.ExitGuildEvent") {}

ExitGuildEvent::ExitGuildEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::guild
