/*
 * Defines the corsair data request, which adds no parameters to the base event.
 */
#include "game/events/corsair/CorsairGatDataEvent.h"

namespace game::events::corsair {

RT_DEFINE_CLASS(CorsairGatDataEvent, "game.events.corsair.CorsairGatDataEvent") {}

CorsairGatDataEvent::CorsairGatDataEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::corsair
