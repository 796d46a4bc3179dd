/*
 * Asks for the formation data by event id alone, without parameters.
 */
#include "game/events/fleet/FormationEvent.h"

namespace game::events::fleet {

RT_DEFINE_CLASS(FormationEvent, "game.events.fleet.FormationEvent") {}

FormationEvent::FormationEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::fleet
