/*
 * An event with no fields and no registered variables, so it carries no filter.
 */
#include "game/events/shipyard/shipbuilding/ShipsEvent.h"

namespace game::events::shipyard::shipbuilding {

RT_DEFINE_CLASS(ShipsEvent, "game.events.shipyard.shipbuilding.ShipsEvent") {}

ShipsEvent::ShipsEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::shipyard::shipbuilding
