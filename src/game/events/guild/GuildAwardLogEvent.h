#pragma once
// The guild's award log. Dispatched on Constants::MN_GUILD.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::guild {

class GuildAwardLogEvent : public mvc::control::MvcEvent {
    RT_CLASS(GuildAwardLogEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"guildAwardLogEvent";


    GuildAwardLogEvent();
};

}  // namespace game::events::guild
