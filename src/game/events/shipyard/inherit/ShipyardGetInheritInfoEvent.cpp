/*
 * An event with no parameters: it names no ships, unlike the preview and inherit events beside it.
 */
#include "game/events/shipyard/inherit/ShipyardGetInheritInfoEvent.h"

namespace game::events::shipyard::inherit {

RT_DEFINE_CLASS(ShipyardGetInheritInfoEvent, "game.events.shipyard.inherit.ShipyardGetInheritInfoEvent") {}

ShipyardGetInheritInfoEvent::ShipyardGetInheritInfoEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::shipyard::inherit
