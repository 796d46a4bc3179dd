/*
 * Carries a nickname plus the page, page size and search text of the list view to return to.
 */
#include "game/events/information/black/AddBlackEvent.h"

namespace game::events::information::black {

RT_DEFINE_CLASS(AddBlackEvent, "game.events.information.black.AddBlackEvent") {
    c.var(u"nickname", &AddBlackEvent::nickname)
        .var(u"page", &AddBlackEvent::page)
        .var(u"page_size", &AddBlackEvent::page_size)
        .var(u"search", &AddBlackEvent::search);
}

// In nickname(nickname) the inner name is the parameter. page_size keeps its header default.
AddBlackEvent::AddBlackEvent(const rt::String& nickname, std::uint32_t currentPage, const rt::String& searchName)
    : MvcEvent(EVENT_ID), nickname(nickname), page(currentPage), search(searchName) {}

}  // namespace game::events::information::black
