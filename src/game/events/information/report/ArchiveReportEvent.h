/*
 * Joins the ids of the reports to archive with the page and filter of the list to show afterwards.
 */
#pragma once
// Archives reports and brings back that page ("mailbox/report_archive").
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"
#include "rt/Array.h"
#include "game/vo/information/report/ReportsVO.h"

namespace game::events::information::report {

class ArchiveReportEvent : public mvc::control::MvcEvent {
    RT_CLASS(ArchiveReportEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"archiveReportEvent";

    // Reports are identified by mail ids, as in the other report events.
    rt::Ref<rt::Array> mail_ids;
    std::uint32_t page = 0;
    // Shares ReportsVO's constant with GetReportsEvent, so both ask for pages of one size.
    std::uint32_t page_size = vo::information::report::ReportsVO::PAGE_NUM;
    rt::String filter = rt::String::empty();

    ArchiveReportEvent(const rt::Ref<rt::Array>& mailIDs, std::uint32_t currentPage, const rt::String& filterMode);
};

}  // namespace game::events::information::report
