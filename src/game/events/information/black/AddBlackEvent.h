#pragma once
// Adds a player by name to the blacklist and brings back that page ("mailbox/blacklist_add").
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"
#include "game/vo/information/black/BlackListVO.h"

namespace game::events::information::black {

class AddBlackEvent : public mvc::control::MvcEvent {
    RT_CLASS(AddBlackEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"AddBlackEvent";

    rt::String nickname = rt::String::empty();
    std::uint32_t page = 0;
    std::uint32_t page_size = vo::information::black::BlackListVO::PAGE_NUM;
    rt::String search = rt::String::empty();

    AddBlackEvent(const rt::String& nickname, std::uint32_t currentPage,
                  const rt::String& searchName = rt::String::empty());
};

}  // namespace game::events::information::black
