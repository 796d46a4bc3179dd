#pragma once
// Performs a duty report of that type ("governor/report"); the cool-down is cleared when auto_cd.
// Dispatched on Constants::MN_GOVERNOR; its members are the request's parameters.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::governor {

class PeeragesReportEvent : public mvc::control::MvcEvent {
    RT_CLASS(PeeragesReportEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"PeeragesReportEvent";

    std::uint32_t report_id = 0;
    bool auto_cd = false;

    PeeragesReportEvent(std::uint32_t reportId, bool autoCD);
};

}  // namespace game::events::governor
