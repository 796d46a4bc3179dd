/*
 * Registers the friend's id and the list position by name, and fills all of them but page_size
 * from the constructor.
 */
#include "game/events/information/friend/DeleteFriendEvent.h"

namespace game::events::information::friends {

RT_DEFINE_CLASS(DeleteFriendEvent, "game.events.information.friend.DeleteFriendEvent") {
    c.var(u"friend_id", &DeleteFriendEvent::friend_id)
        .var(u"page", &DeleteFriendEvent::page)
        .var(u"page_size", &DeleteFriendEvent::page_size)
        .var(u"search", &DeleteFriendEvent::search)
        .var(u"source", &DeleteFriendEvent::source);
}

// DeleteFriendEvent(u"42", 3) gives friend_id "42", page 3, an empty search and source, and the
// default page_size.
DeleteFriendEvent::DeleteFriendEvent(const rt::String& friendID, std::uint32_t currentPage,
                                     const rt::String& searchName, const rt::String& source)
    : MvcEvent(EVENT_ID), friend_id(friendID), page(currentPage), search(searchName), source(source) {}

}  // namespace game::events::information::friends
