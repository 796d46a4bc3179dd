/*
 * Registers the three ids by name and builds the event from them.
 */
#include "game/events/fleet/equipment/PutOnEquipmentEvent.h"

namespace game::events::fleet::equipment {

RT_DEFINE_CLASS(PutOnEquipmentEvent, "game.events.fleet.equipment.PutOnEquipmentEvent") {
    c.var(u"role_ship_id", &PutOnEquipmentEvent::role_ship_id);
    c.var(u"equip_id", &PutOnEquipmentEvent::equip_id);
    c.var(u"off_equip_id", &PutOnEquipmentEvent::off_equip_id);
}

// All three arguments are strings, so a swapped pair still compiles: the order is ship, item to
// put on, item to take off.
PutOnEquipmentEvent::PutOnEquipmentEvent(const rt::String& role_ship_id, const rt::String& equip_id, const rt::String& off_equip_id) : MvcEvent(EVENT_ID), role_ship_id(role_ship_id), equip_id(equip_id), off_equip_id(off_equip_id) {}

}  // namespace game::events::fleet::equipment
