#pragma once
// A page of the join applicants. Dispatched on Constants::MN_GUILD.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::guild {

class GetGuildApplicantsEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetGuildApplicantsEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"GetGuildApplicantsEvent";

    std::uint32_t page = 0;

    explicit GetGuildApplicantsEvent(std::uint32_t page_);
};

}  // namespace game::events::guild
