#pragma once
// Reports a found miracle ("mailbox/report_finding") by its id.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::information::finding {

class ReportFindingEvent : public mvc::control::MvcEvent {
    RT_CLASS(ReportFindingEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"reportFindingEvent";

    std::uint32_t finding_id{};

    explicit ReportFindingEvent(std::uint32_t findingID = {});
};

}  // namespace game::events::information::finding
