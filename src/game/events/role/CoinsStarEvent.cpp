/*
 * Registers the chosen star.
 */
#include "game/events/role/CoinsStarEvent.h"

namespace game::events::role {

RT_DEFINE_CLASS(CoinsStarEvent, "game.events.role.CoinsStarEvent") { c.var(u"star", &CoinsStarEvent::star); }

// The parameter shadows the member inside the parentheses, so the argument is copied.
CoinsStarEvent::CoinsStarEvent(std::uint32_t star) : MvcEvent(EVENT_ID), star(star) {}

}  // namespace game::events::role
