/*
 * Defines the request to leave the uncharted sea, an event without any fields of its own.
 */
#include "game/events/uncharted/GetUnchartedExitEvent.h"

namespace game::events::uncharted {

RT_DEFINE_CLASS(GetUnchartedExitEvent, "game.events.uncharted.GetUnchartedExitEvent") {}

GetUnchartedExitEvent::GetUnchartedExitEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::uncharted
