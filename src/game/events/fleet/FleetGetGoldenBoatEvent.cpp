/*
 * Asks for one world game's boat offer; game_id is registered by name, and is empty when the
 * caller omits it.
 */
#include "game/events/fleet/FleetGetGoldenBoatEvent.h"

namespace game::events::fleet {

RT_DEFINE_CLASS(FleetGetGoldenBoatEvent, "game.events.fleet.FleetGetGoldenBoatEvent") {
    c.var(u"game_id", &FleetGetGoldenBoatEvent::game_id);
}

FleetGetGoldenBoatEvent::FleetGetGoldenBoatEvent(const rt::String& game_id) : MvcEvent(EVENT_ID), game_id(game_id) {}

}  // namespace game::events::fleet
