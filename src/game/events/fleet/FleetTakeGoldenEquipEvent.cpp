/*
 * Buys the golden equipment; game_id is registered with var here, where FleetGetGoldenEquipEvent
 * hides it from its request.
 */
#include "game/events/fleet/FleetTakeGoldenEquipEvent.h"

namespace game::events::fleet {

RT_DEFINE_CLASS(FleetTakeGoldenEquipEvent, "game.events.fleet.FleetTakeGoldenEquipEvent") {
    c.var(u"game_id", &FleetTakeGoldenEquipEvent::game_id);
}

FleetTakeGoldenEquipEvent::FleetTakeGoldenEquipEvent(const rt::String& game_id) : MvcEvent(EVENT_ID), game_id(game_id) {}

}  // namespace game::events::fleet
