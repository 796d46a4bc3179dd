#pragma once
// A page of the guild list (page from 1), with the list tab's name search and filters. Dispatched on Constants::MN_GUILD.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::guild {

class GetGuildListEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetGuildListEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"GetGuildListEvent";

    std::uint32_t page = 0;
    rt::String search = u"";
    bool join_guilds = false;
    rt::String guild_id = u"0";

    GetGuildListEvent(std::uint32_t page_, const rt::String& search_ = u"", bool join_guilds_ = false, const rt::String& guild_id_ = u"0");
};

}  // namespace game::events::guild
