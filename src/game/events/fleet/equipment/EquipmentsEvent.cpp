/*
 * Defines an event without data, identified by its EVENT_ID alone; nothing is registered.
 */
#include "game/events/fleet/equipment/EquipmentsEvent.h"

namespace game::events::fleet::equipment {

RT_DEFINE_CLASS(EquipmentsEvent, "game.events.fleet.equipment.EquipmentsEvent") {}

EquipmentsEvent::EquipmentsEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::fleet::equipment
