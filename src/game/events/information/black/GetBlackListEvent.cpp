/*
 * Registers the event's three fields by name and fills page and search from the constructor's
 * arguments.
 */
#include "game/events/information/black/GetBlackListEvent.h"

namespace game::events::information::black {

RT_DEFINE_CLASS(GetBlackListEvent, "game.events.information.black.GetBlackListEvent") {
    c.var(u"page", &GetBlackListEvent::page)
        .var(u"page_size", &GetBlackListEvent::page_size)
        .var(u"search", &GetBlackListEvent::search);
}

// page_size is left out of this list, so it keeps the PAGE_NUM default from the class.
GetBlackListEvent::GetBlackListEvent(std::uint32_t currentPage, const rt::String& searchName)
    : MvcEvent(EVENT_ID), page(currentPage), search(searchName) {}

}  // namespace game::events::information::black
