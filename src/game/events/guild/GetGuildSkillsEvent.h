#pragma once
// The guild's skills with the donation allowances. Dispatched on Constants::MN_GUILD.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::guild {

class GetGuildSkillsEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetGuildSkillsEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"GetGuildSkillsEvent";


    GetGuildSkillsEvent();
};

}  // namespace game::events::guild
