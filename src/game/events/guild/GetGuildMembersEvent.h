#pragma once
// A page of the guild's members, with a name search. Dispatched on Constants::MN_GUILD.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::guild {

class GetGuildMembersEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetGuildMembersEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"GetGuildMembersEvent";

    std::uint32_t page = 0;
    rt::String search = u"";

    GetGuildMembersEvent(std::uint32_t page_, const rt::String& search_ = u"");
};

}  // namespace game::events::guild
