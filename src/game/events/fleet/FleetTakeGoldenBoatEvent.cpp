/*
 * Buys one world game's boat offer; it registers the same game_id field as
 * FleetGetGoldenBoatEvent, under another event id.
 */
#include "game/events/fleet/FleetTakeGoldenBoatEvent.h"

namespace game::events::fleet {

RT_DEFINE_CLASS(FleetTakeGoldenBoatEvent, "game.events.fleet.FleetTakeGoldenBoatEvent") {
    c.var(u"game_id", &FleetTakeGoldenBoatEvent::game_id);
}

FleetTakeGoldenBoatEvent::FleetTakeGoldenBoatEvent(const rt::String& game_id) : MvcEvent(EVENT_ID), game_id(game_id) {}

}  // namespace game::events::fleet
