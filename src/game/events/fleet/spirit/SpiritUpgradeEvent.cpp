/*
 * Registers the ship and item ids by name and constructs the event from them.
 */
#include "game/events/fleet/spirit/SpiritUpgradeEvent.h"

namespace game::events::fleet::spirit {

RT_DEFINE_CLASS(SpiritUpgradeEvent, "game.events.fleet.spirit.SpiritUpgradeEvent") { c.var(u"role_ship_id", &SpiritUpgradeEvent::role_ship_id).var(u"role_item_id", &SpiritUpgradeEvent::role_item_id); }

// Two strings in a fixed order, ship then item; a swap would compile unnoticed.
SpiritUpgradeEvent::SpiritUpgradeEvent(const rt::String& roleShipId, const rt::String& roleItemId) : MvcEvent(EVENT_ID), role_ship_id(roleShipId), role_item_id(roleItemId) {}

}  // namespace game::events::fleet::spirit
