#pragma once
// Awarding guild score to one member. Dispatched on Constants::MN_GUILD.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::guild {

class GuildAwardEvent : public mvc::control::MvcEvent {
    RT_CLASS(GuildAwardEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"guildAwardEvent";

    rt::String user_id = u"";
    std::uint32_t score = 0;

    GuildAwardEvent(const rt::String& user_id_ = u"", std::uint32_t score_ = 0);
};

}  // namespace game::events::guild
