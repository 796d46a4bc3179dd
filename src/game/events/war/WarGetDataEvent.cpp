/*
 * Defines the fetch of the harbour war data, an event without fields.
 */
#include "game/events/war/WarGetDataEvent.h"

namespace game::events::war {

RT_DEFINE_CLASS(WarGetDataEvent, "game.events.war.WarGetDataEvent") {}

WarGetDataEvent::WarGetDataEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::war
