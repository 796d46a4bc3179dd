/*
 * Registers the ship id as shipID, the member's own spelling, which differs from the request's
 * parameter name.
 */
#include "game/events/fleet/equipment/GetShipEvent.h"

namespace game::events::fleet::equipment {

RT_DEFINE_CLASS(GetShipEvent, "game.events.fleet.equipment.GetShipEvent") {
    c.var(u"shipID", &GetShipEvent::shipID);
}

GetShipEvent::GetShipEvent(const rt::String& shipID) : MvcEvent(EVENT_ID), shipID(shipID) {}

}  // namespace game::events::fleet::equipment
