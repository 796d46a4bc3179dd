#pragma once
// The worship figures and log. Dispatched on Constants::MN_GUILD.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::guild {

class GuildWorshipInfoEvent : public mvc::control::MvcEvent {
    RT_CLASS(GuildWorshipInfoEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"guildWorshipInfoEvent";


    GuildWorshipInfoEvent();
};

}  // namespace game::events::guild
