/*
 * Registers the autoCD flag by name and takes its value from the constructor, false when no
 * argument is given.
 */
#include "game/events/fleet/spirit/SpiritStartDivineEvent.h"

namespace game::events::fleet::spirit {

RT_DEFINE_CLASS(SpiritStartDivineEvent, "game.events.fleet.spirit.SpiritStartDivineEvent") { c.var(u"autoCD", &SpiritStartDivineEvent::autoCD); }

SpiritStartDivineEvent::SpiritStartDivineEvent(bool autoCD) : MvcEvent(EVENT_ID), autoCD(autoCD) {}

}  // namespace game::events::fleet::spirit
