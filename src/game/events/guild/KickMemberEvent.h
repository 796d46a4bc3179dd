#pragma once
// Expelling a member; the reply carries the members page asked for. Dispatched on Constants::MN_GUILD.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::guild {

class KickMemberEvent : public mvc::control::MvcEvent {
    RT_CLASS(KickMemberEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"KickMemberEvent";

    std::uint32_t page = 0;
    rt::String user_id = u"";

    KickMemberEvent(std::uint32_t page_, const rt::String& user_id_);
};

}  // namespace game::events::guild
