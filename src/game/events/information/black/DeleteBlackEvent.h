/*
 * Declares the blacklist removal request, which names the player by id, whereas AddBlackEvent uses
 * a nickname.
 */
#pragma once
// Takes a player off the blacklist and brings back that page ("mailbox/blacklist_delete").
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"
#include "game/vo/information/black/BlackListVO.h"

namespace game::events::information::black {

class DeleteBlackEvent : public mvc::control::MvcEvent {
    RT_CLASS(DeleteBlackEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"DeleteBlackEvent";

    rt::String friend_id = rt::String::empty();
    std::uint32_t page = 0;
    // Shares the page length with BlackListVO; the constructor leaves it alone, so another size
    // has to be assigned afterwards.
    std::uint32_t page_size = vo::information::black::BlackListVO::PAGE_NUM;
    rt::String search = rt::String::empty();

    // Omitting searchName leaves search empty.
    DeleteBlackEvent(const rt::String& friendID, std::uint32_t currentPage,
                     const rt::String& searchName = rt::String::empty());
};

}  // namespace game::events::information::black
