/*
 * Registers a query without parameters; the reflected field list is empty.
 */
#include "game/events/church/GetBlessUiEvent.h"

namespace game::events::church {

RT_DEFINE_CLASS(GetBlessUiEvent, "game.events.church.GetBlessUiEvent") {}

GetBlessUiEvent::GetBlessUiEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::church
