/*
 * An event with no fields and no registered variables; it names no ship.
 */
#include "game/events/shipyard/reform/GetReformEvent.h"

namespace game::events::shipyard::reform {

RT_DEFINE_CLASS(GetReformEvent, "game.events.shipyard.reform.GetReformEvent") {  }

GetReformEvent::GetReformEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::shipyard::reform
