/*
 * Registers the ship id by name and constructs the event from it; the parameter shares the
 * member's name and hides it inside the constructor.
 */
#include "game/events/fleet/equipment/TakeOffAllEquipmentEvent.h"

namespace game::events::fleet::equipment {

RT_DEFINE_CLASS(TakeOffAllEquipmentEvent, "game.events.fleet.equipment.TakeOffAllEquipmentEvent") {
    c.var(u"role_ship_id", &TakeOffAllEquipmentEvent::role_ship_id);
}

TakeOffAllEquipmentEvent::TakeOffAllEquipmentEvent(const rt::String& role_ship_id) : MvcEvent(EVENT_ID), role_ship_id(role_ship_id) {}

}  // namespace game::events::fleet::equipment
