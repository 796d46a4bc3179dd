/*
 * Defines an event without data; constructing it only passes EVENT_ID to the base.
 */
#include "game/events/governor/GetHarborArenaEvent.h"

namespace game::events::governor {

RT_DEFINE_CLASS(GetHarborArenaEvent, "game.events.governor.GetHarborArenaEvent") {}

GetHarborArenaEvent::GetHarborArenaEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::governor
