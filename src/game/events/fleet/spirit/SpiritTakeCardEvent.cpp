/*
 * Registers the cell number by name and sets it from the constructor; without an argument it is 0.
 */
#include "game/events/fleet/spirit/SpiritTakeCardEvent.h"

namespace game::events::fleet::spirit {

RT_DEFINE_CLASS(SpiritTakeCardEvent, "game.events.fleet.spirit.SpiritTakeCardEvent") { c.var(u"lattice", &SpiritTakeCardEvent::lattice); }

SpiritTakeCardEvent::SpiritTakeCardEvent(std::uint32_t lattice) : MvcEvent(EVENT_ID), lattice(lattice) {}

}  // namespace game::events::fleet::spirit
