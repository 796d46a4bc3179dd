/*
 * Registers the refresh flag and the cell number by name.
 */
#include "game/events/fleet/spirit/SpiritSelectCardEvent.h"

namespace game::events::fleet::spirit {

RT_DEFINE_CLASS(SpiritSelectCardEvent, "game.events.fleet.spirit.SpiritSelectCardEvent") { c.var(u"refresh", &SpiritSelectCardEvent::refresh).var(u"lattice", &SpiritSelectCardEvent::lattice); }

// The flag comes first: a lone number such as 3 would convert to refresh = true and leave lattice
// at 0.
SpiritSelectCardEvent::SpiritSelectCardEvent(bool refresh, std::uint32_t lattice) : MvcEvent(EVENT_ID), refresh(refresh), lattice(lattice) {}

}  // namespace game::events::fleet::spirit
