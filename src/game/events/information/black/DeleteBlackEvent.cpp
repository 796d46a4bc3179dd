/*
 * Carries a player's id plus the page, page size and search text of the list view to return to.
 */
#include "game/events/information/black/DeleteBlackEvent.h"

namespace game::events::information::black {

RT_DEFINE_CLASS(DeleteBlackEvent, "game.events.information.black.DeleteBlackEvent") {
    c.var(u"friend_id", &DeleteBlackEvent::friend_id)
        .var(u"page", &DeleteBlackEvent::page)
        .var(u"page_size", &DeleteBlackEvent::page_size)
        .var(u"search", &DeleteBlackEvent::search);
}

// page_size is not a parameter, so it stays at BlackListVO::PAGE_NUM.
DeleteBlackEvent::DeleteBlackEvent(const rt::String& friendID, std::uint32_t currentPage, const rt::String& searchName)
    : MvcEvent(EVENT_ID), friend_id(friendID), page(currentPage), search(searchName) {}

}  // namespace game::events::information::black
