#pragma once
// Reads the report of a mail ("mailbox/report_read") and opens it; dispatched on "main".
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::information::report {

class GetReportInfoEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetReportInfoEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getReportInfoEvent";

    std::uint32_t mail_id = 0;

    explicit GetReportInfoEvent(std::uint32_t mailID = 0);
};

}  // namespace game::events::information::report
