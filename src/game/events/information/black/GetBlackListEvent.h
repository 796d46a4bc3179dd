/*
 * Carries a page number, a page size and a name filter as public fields under one event id.
 */
#pragma once
// One page of the blacklist ("mailbox/blacklist").
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"
#include "game/vo/information/black/BlackListVO.h"

namespace game::events::information::black {

class GetBlackListEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetBlackListEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"GetBlackListEvent";

    std::uint32_t page = 0;
    // Follows BlackListVO, so the size asked for changes with that constant.
    std::uint32_t page_size = vo::information::black::BlackListVO::PAGE_NUM;
    rt::String search = rt::String::empty();

    // explicit keeps a bare number from converting silently into an event.
    explicit GetBlackListEvent(std::uint32_t currentPage, const rt::String& searchName = rt::String::empty());
};

}  // namespace game::events::information::black
