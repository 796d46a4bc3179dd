/*
 * Defines an event without members of its own; the card to change is not named in it.
 */
#include "game/events/fleet/spirit/SpiritChangeCardEvent.h"

namespace game::events::fleet::spirit {

RT_DEFINE_CLASS(SpiritChangeCardEvent, "game.events.fleet.spirit.SpiritChangeCardEvent") {  }

SpiritChangeCardEvent::SpiritChangeCardEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::fleet::spirit
