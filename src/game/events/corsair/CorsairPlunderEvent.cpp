/*
 * Carries the route to plunder and the two automatic choices.
 */
#include "game/events/corsair/CorsairPlunderEvent.h"

namespace game::events::corsair {

RT_DEFINE_CLASS(CorsairPlunderEvent, "game.events.corsair.CorsairPlunderEvent") {
    c.var(u"route_id", &CorsairPlunderEvent::route_id)
        .var(u"auto_token", &CorsairPlunderEvent::auto_token)
        .var(u"auto_cd", &CorsairPlunderEvent::auto_cd);
}

// Only auto_cd is the caller's choice here; auto_token keeps its default of true until changed
// directly.
CorsairPlunderEvent::CorsairPlunderEvent(std::uint32_t id, bool autoCD) : MvcEvent(EVENT_ID), route_id(id), auto_cd(autoCD) {}

}  // namespace game::events::corsair
