#pragma once
// Leaving the guild. Dispatched on Constants::MN_GUILD.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::guild {

class ExitGuildEvent : public mvc::control::MvcEvent {
    RT_CLASS(ExitGuildEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"ExitGuildEvent";


    ExitGuildEvent();
};

}  // namespace game::events::guild
