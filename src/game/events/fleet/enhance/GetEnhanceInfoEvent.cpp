/*
 * Registers the ship id by name and stores the constructor's argument in it, with EVENT_ID passed
 * to the base.
 */
#include "game/events/fleet/enhance/GetEnhanceInfoEvent.h"

namespace game::events::fleet::enhance {

RT_DEFINE_CLASS(GetEnhanceInfoEvent, "game.events.fleet.enhance.GetEnhanceInfoEvent") { c.var(u"role_ship_id", &GetEnhanceInfoEvent::role_ship_id); }

GetEnhanceInfoEvent::GetEnhanceInfoEvent(const rt::String& roleShipID) : MvcEvent(EVENT_ID), role_ship_id(roleShipID) {}

}  // namespace game::events::fleet::enhance
