#pragma once
// One page of friends ("mailbox/friends"), by name filter and list source.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"
#include "game/vo/information/friend/FriendsVO.h"

namespace game::events::information::friends {

class GetFriendsEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetFriendsEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getFriendsEvent";
    // The one named list source: the friends of the player's platform.
    static constexpr const char16_t* SOURCE_PY = u"py";

    std::uint32_t page = 0;
    std::uint32_t page_size = vo::information::friends::FriendsVO::PAGE_NUM;
    rt::String search = rt::String::empty();
    rt::String source = rt::String::empty();

    explicit GetFriendsEvent(std::uint32_t currentPage, const rt::String& searchName = rt::String::empty(),
                             const rt::String& source = rt::String::empty());
};

}  // namespace game::events::information::friends
