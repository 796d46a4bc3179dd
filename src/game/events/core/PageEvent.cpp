/*
 * Makes the pager's target page readable by name as currentPage.
 */
#include "game/events/core/PageEvent.h"

namespace game::events::core {

RT_DEFINE_CLASS(PageEvent, "game.events.core.PageEvent") {
    c.var(u"currentPage", &PageEvent::currentPage);
}

}  // namespace game::events::core
