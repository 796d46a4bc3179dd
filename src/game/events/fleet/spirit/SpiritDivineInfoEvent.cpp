/*
 * Defines an event that carries no data, only the EVENT_ID given to its base.
 */
#include "game/events/fleet/spirit/SpiritDivineInfoEvent.h"

namespace game::events::fleet::spirit {

RT_DEFINE_CLASS(SpiritDivineInfoEvent, "game.events.fleet.spirit.SpiritDivineInfoEvent") {  }

SpiritDivineInfoEvent::SpiritDivineInfoEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::fleet::spirit
