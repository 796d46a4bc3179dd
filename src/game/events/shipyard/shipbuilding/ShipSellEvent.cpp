/*
 * Names the ship to sell by role_ship_id, a registered string, whereas ShipBuyEvent takes a
 * numeric design id.
 */
#include "game/events/shipyard/shipbuilding/ShipSellEvent.h"

namespace game::events::shipyard::shipbuilding {

RT_DEFINE_CLASS(ShipSellEvent, "game.events.shipyard.shipbuilding.ShipSellEvent") { c.var(u"role_ship_id", &ShipSellEvent::role_ship_id); }

ShipSellEvent::ShipSellEvent(const rt::String& roleShipId) : MvcEvent(EVENT_ID), role_ship_id(roleShipId) {}

}  // namespace game::events::shipyard::shipbuilding
