#include "game/events/fleet/FleetGetGoldenEquipEvent.h"

namespace game::events::fleet {

RT_DEFINE_CLASS(FleetGetGoldenEquipEvent, "game.events.fleet.FleetGetGoldenEquipEvent") {
    // The request carries no keys: game_id stays out of it.
    c.hiddenVar(u"game_id", &FleetGetGoldenEquipEvent::game_id);
}

FleetGetGoldenEquipEvent::FleetGetGoldenEquipEvent(const rt::String& game_id) : MvcEvent(EVENT_ID), game_id(game_id) {}

}  // namespace game::events::fleet
