/*
 * Registers no variables; the design id goes to the base as the event's data and into shipID.
 */
#include "game/events/shipyard/shipbuilding/ShipBuyEvent.h"

namespace game::events::shipyard::shipbuilding {

RT_DEFINE_CLASS(ShipBuyEvent, "game.events.shipyard.shipbuilding.ShipBuyEvent") {}

ShipBuyEvent::ShipBuyEvent(std::uint32_t shipId) : MvcEvent(EVENT_ID, rt::Value(shipId)), shipID(shipId) {}

}  // namespace game::events::shipyard::shipbuilding
