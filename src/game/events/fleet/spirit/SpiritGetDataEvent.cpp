/*
 * Defines an event without data, so the class registration has nothing to list.
 */
#include "game/events/fleet/spirit/SpiritGetDataEvent.h"

namespace game::events::fleet::spirit {

RT_DEFINE_CLASS(SpiritGetDataEvent, "game.events.fleet.spirit.SpiritGetDataEvent") {  }

SpiritGetDataEvent::SpiritGetDataEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::fleet::spirit
