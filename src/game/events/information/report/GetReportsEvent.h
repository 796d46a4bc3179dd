/*
 * Carries a page number, a page size and a filter as public fields under one event id.
 */
#pragma once
// One page of reports under a filter ("mailbox/get_reports").
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"
#include "game/vo/information/report/ReportsVO.h"

namespace game::events::information::report {

class GetReportsEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetReportsEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getReportsEvent";

    std::uint32_t page = 0;
    std::uint32_t page_size = vo::information::report::ReportsVO::PAGE_NUM;
    rt::String filter = rt::String::empty();

    // Unlike GetMailListEvent, the filter has no "UNREAD" default, so the caller has to pass one.
    GetReportsEvent(std::uint32_t currentPage, const rt::String& filterMode);
};

}  // namespace game::events::information::report
