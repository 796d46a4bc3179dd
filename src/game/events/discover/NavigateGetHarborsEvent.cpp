/*
 * Carries a region id and the scope flag for the sea chart's harbour list, and registers both by
 * name. A caller that omits the region gets region 1.
 */
#include "game/events/discover/NavigateGetHarborsEvent.h"

namespace game::events::discover {

RT_DEFINE_CLASS(NavigateGetHarborsEvent, "game.events.discover.NavigateGetHarborsEvent") {
    c.var(u"is_include_scope", &NavigateGetHarborsEvent::is_include_scope)
        .var(u"region_id", &NavigateGetHarborsEvent::region_id);
}

NavigateGetHarborsEvent::NavigateGetHarborsEvent(bool is_include_scope, std::uint32_t region_id)
    : MvcEvent(EVENT_ID), is_include_scope(is_include_scope), region_id(region_id) {}

}  // namespace game::events::discover
