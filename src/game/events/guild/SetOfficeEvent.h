#pragma once
// Appointing a member to an office (an office code of GuildMumberVO). Dispatched on Constants::MN_GUILD.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::guild {

class SetOfficeEvent : public mvc::control::MvcEvent {
    RT_CLASS(SetOfficeEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"SetOfficeEvent";

    rt::String user_id = u"";
    rt::String office_name = u"";

    SetOfficeEvent(const rt::String& user_id_, const rt::String& office_name_);
};

}  // namespace game::events::guild
