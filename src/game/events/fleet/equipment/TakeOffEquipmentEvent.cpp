/*
 * Registers the ship and item ids by name and builds the event from them.
 */
#include "game/events/fleet/equipment/TakeOffEquipmentEvent.h"

namespace game::events::fleet::equipment {

RT_DEFINE_CLASS(TakeOffEquipmentEvent, "game.events.fleet.equipment.TakeOffEquipmentEvent") {
    c.var(u"role_ship_id", &TakeOffEquipmentEvent::role_ship_id);
    c.var(u"off_equip_id", &TakeOffEquipmentEvent::off_equip_id);
}

// Both arguments are strings, so the compiler cannot catch a swap: the ship comes first.
TakeOffEquipmentEvent::TakeOffEquipmentEvent(const rt::String& role_ship_id, const rt::String& off_equip_id) : MvcEvent(EVENT_ID), role_ship_id(role_ship_id), off_equip_id(off_equip_id) {}

}  // namespace game::events::fleet::equipment
