#pragma once
// The own guild's information. Dispatched on Constants::MN_GUILD.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::guild {

class GetGuildInfoEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetGuildInfoEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"GetGuildInfoEvent";


    GetGuildInfoEvent();
};

}  // namespace game::events::guild
