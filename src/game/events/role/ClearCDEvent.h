#pragma once
// The request to clear a running cool-down (one queue of it, by its ordinal) for gold:
// "role/clear_cd" with cd_name and ordinal.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::role {

class ClearCDEvent : public mvc::control::MvcEvent {
    RT_CLASS(ClearCDEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"ClearCDEvent";

    rt::String cd_name = rt::String::empty();
    // Sent as "ordinal" (ClearCDCommand::params).
    std::uint32_t _ordinal = 0;

    ClearCDEvent(const rt::String& cdName, std::uint32_t ordinal);
};

}  // namespace game::events::role
