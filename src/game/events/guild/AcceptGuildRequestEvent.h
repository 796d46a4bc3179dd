#pragma once
// Admitting one applicant; the reply carries the applicants page asked for. Dispatched on Constants::MN_GUILD.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::guild {

class AcceptGuildRequestEvent : public mvc::control::MvcEvent {
    RT_CLASS(AcceptGuildRequestEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"AcceptGuildRequestEvent";

    rt::String user_id = u"";
    std::uint32_t page = 0;

    AcceptGuildRequestEvent(const rt::String& user_id_, std::uint32_t page_);
};

}  // namespace game::events::guild
