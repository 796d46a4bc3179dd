/*
 * Defines the request to enter one uncharted sea; here id is registered for reflection, because
 * the request sends it.
 */
#include "game/events/uncharted/GetUnchartedEnterEvent.h"

namespace game::events::uncharted {

RT_DEFINE_CLASS(GetUnchartedEnterEvent, "game.events.uncharted.GetUnchartedEnterEvent") {
    c.var(u"id", &GetUnchartedEnterEvent::id);
}

GetUnchartedEnterEvent::GetUnchartedEnterEvent(std::uint32_t eid) : MvcEvent(EVENT_ID), id(eid) {}

}  // namespace game::events::uncharted
