/*
 * Registers the ship id by name and builds the event around it.
 */
#include "game/events/fleet/equipment/AutoPutOnBestEquipmentEvent.h"

namespace game::events::fleet::equipment {

RT_DEFINE_CLASS(AutoPutOnBestEquipmentEvent, "game.events.fleet.equipment.AutoPutOnBestEquipmentEvent") {
    c.var(u"role_ship_id", &AutoPutOnBestEquipmentEvent::role_ship_id);
}

// In role_ship_id(role_ship_id) the outer name is the member, the inner one the parameter.
AutoPutOnBestEquipmentEvent::AutoPutOnBestEquipmentEvent(const rt::String& role_ship_id) : MvcEvent(EVENT_ID), role_ship_id(role_ship_id) {}

}  // namespace game::events::fleet::equipment
