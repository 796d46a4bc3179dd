/*
 * Registers the page, its size and the two list selectors by name, and fills them from the
 * constructor except for page_size.
 */
#include "game/events/information/friend/GetFriendsEvent.h"

namespace game::events::information::friends {

RT_DEFINE_CLASS(GetFriendsEvent, "game.events.information.friend.GetFriendsEvent") {
    c.var(u"page", &GetFriendsEvent::page)
        .var(u"page_size", &GetFriendsEvent::page_size)
        .var(u"search", &GetFriendsEvent::search)
        .var(u"source", &GetFriendsEvent::source);
}

// GetFriendsEvent(2) gives page 2 with an empty search and source.
GetFriendsEvent::GetFriendsEvent(std::uint32_t currentPage, const rt::String& searchName, const rt::String& source)
    : MvcEvent(EVENT_ID), page(currentPage), search(searchName), source(source) {}

}  // namespace game::events::information::friends
