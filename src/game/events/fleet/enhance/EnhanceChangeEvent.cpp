/*
 * Registers the ship id and the option id under their member names, and builds the event by
 * handing its fixed EVENT_ID to the MvcEvent base.
 */
#include "game/events/fleet/enhance/EnhanceChangeEvent.h"

namespace game::events::fleet::enhance {

RT_DEFINE_CLASS(EnhanceChangeEvent, "game.events.fleet.enhance.EnhanceChangeEvent") { c.var(u"role_ship_id", &EnhanceChangeEvent::role_ship_id).var(u"enhance_id", &EnhanceChangeEvent::enhance_id); }

EnhanceChangeEvent::EnhanceChangeEvent(const rt::String& roleShipID, std::uint32_t enhanceID) : MvcEvent(EVENT_ID), role_ship_id(roleShipID), enhance_id(enhanceID) {}

}  // namespace game::events::fleet::enhance
