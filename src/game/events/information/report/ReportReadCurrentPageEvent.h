/*
 * Joins the ids of the reports to mark with the page and filter of the list to show afterwards.
 */
#pragma once
// Marks reports read and brings back that page ("mailbox/report_set_read").
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"
#include "rt/Array.h"
#include "game/vo/information/report/ReportsVO.h"

namespace game::events::information::report {

class ReportReadCurrentPageEvent : public mvc::control::MvcEvent {
    RT_CLASS(ReportReadCurrentPageEvent, mvc::control::MvcEvent)
public:
    // Starts with a capital, unlike getReportsEvent, so refer to the constant instead of retyping
    // it.
    static constexpr const char16_t* EVENT_ID = u"ReportReadCurrentPageEvent";

    rt::Ref<rt::Array> mail_ids;
    std::uint32_t page = 0;
    std::uint32_t page_size = vo::information::report::ReportsVO::PAGE_NUM;
    rt::String filter = rt::String::empty();

    // filterMode has no default here, while MailReadCurrentPageEvent falls back to "UNREAD".
    ReportReadCurrentPageEvent(const rt::Ref<rt::Array>& mailIds, std::uint32_t currentPage,
                               const rt::String& filterMode);
};

}  // namespace game::events::information::report
