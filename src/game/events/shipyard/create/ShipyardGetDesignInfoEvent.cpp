/*
 * An event with no parameters: nothing is registered, so the request names neither a design nor a
 * stuff.
 */
#include "game/events/shipyard/create/ShipyardGetDesignInfoEvent.h"

namespace game::events::shipyard::create {

RT_DEFINE_CLASS(ShipyardGetDesignInfoEvent, "game.events.shipyard.create.ShipyardGetDesignInfoEvent") {}

ShipyardGetDesignInfoEvent::ShipyardGetDesignInfoEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::shipyard::create
