/*
 * Defines the quit request; with no fields, its type says everything.
 */
#include "game/events/corps/CorpsQuitEvent.h"

namespace game::events::corps {

RT_DEFINE_CLASS(CorpsQuitEvent, "game.events.corps.CorpsQuitEvent") {}

CorpsQuitEvent::CorpsQuitEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::corps
