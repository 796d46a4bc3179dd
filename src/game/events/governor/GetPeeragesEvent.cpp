/*
 * Defines an event that carries its EVENT_ID and no further data.
 */
#include "game/events/governor/GetPeeragesEvent.h"

namespace game::events::governor {

RT_DEFINE_CLASS(GetPeeragesEvent, "game.events.governor.GetPeeragesEvent") {}

GetPeeragesEvent::GetPeeragesEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::governor
