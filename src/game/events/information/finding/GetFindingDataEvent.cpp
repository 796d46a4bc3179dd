/*
 * Registers the class with an empty body, as the event has no fields, and hands only its id to
 * MvcEvent.
 */
#include "game/events/information/finding/GetFindingDataEvent.h"

namespace game::events::information::finding {

RT_DEFINE_CLASS(GetFindingDataEvent, "game.events.information.finding.GetFindingDataEvent") {}

GetFindingDataEvent::GetFindingDataEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::information::finding
