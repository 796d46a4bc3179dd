#pragma once
// Founding a guild with its name, declaration and notice. Dispatched on Constants::MN_GUILD.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::guild {

class CreatGuildEvent : public mvc::control::MvcEvent {
    RT_CLASS(CreatGuildEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"CreatGuildEvent";

    rt::String title = u"";
    rt::String declaration = u"";
    rt::String notice = u"";

    CreatGuildEvent(const rt::String& title_, const rt::String& declaration_, const rt::String& notice_);
};

}  // namespace game::events::guild
