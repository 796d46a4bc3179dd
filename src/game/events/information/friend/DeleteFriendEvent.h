/*
 * Joins the id of the friend to remove with the page, filter and source of the list to show
 * afterwards.
 */
#pragma once
// Removes a friend and brings back that page ("mailbox/friend_delete").
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"
#include "game/vo/information/friend/FriendsVO.h"

namespace game::events::information::friends {

class DeleteFriendEvent : public mvc::control::MvcEvent {
    RT_CLASS(DeleteFriendEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"DeleteFriendEvent";

    rt::String friend_id = rt::String::empty();
    std::uint32_t page = 0;
    // Same constant as in GetFriendsEvent, so both events ask for pages of one size.
    std::uint32_t page_size = vo::information::friends::FriendsVO::PAGE_NUM;
    rt::String search = rt::String::empty();
    rt::String source = rt::String::empty();

    // Both optional arguments are strings, so a source given without a filter still needs an empty
    // searchName before it.
    DeleteFriendEvent(const rt::String& friendID, std::uint32_t currentPage,
                      const rt::String& searchName = rt::String::empty(),
                      const rt::String& source = rt::String::empty());
};

}  // namespace game::events::information::friends
