/*
 * Defines the buff upgrade request; it carries no level, just its event type.
 */
#include "game/events/corsair/CorsairUpGradeBuffEvent.h"

namespace game::events::corsair {

RT_DEFINE_CLASS(CorsairUpGradeBuffEvent, "game.events.corsair.CorsairUpGradeBuffEvent") {}

CorsairUpGradeBuffEvent::CorsairUpGradeBuffEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::corsair
