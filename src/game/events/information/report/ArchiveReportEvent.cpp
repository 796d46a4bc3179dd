/*
 * Registers the ids and the list position by name, and fills them from the constructor.
 */
#include "game/events/information/report/ArchiveReportEvent.h"

namespace game::events::information::report {

RT_DEFINE_CLASS(ArchiveReportEvent, "game.events.information.report.ArchiveReportEvent") {
    c.var(u"mail_ids", &ArchiveReportEvent::mail_ids)
        .var(u"page", &ArchiveReportEvent::page)
        .var(u"page_size", &ArchiveReportEvent::page_size)
        .var(u"filter", &ArchiveReportEvent::filter);
}

// page_size is not a parameter: it stays at ReportsVO::PAGE_NUM unless the sender changes the
// public field afterwards.
ArchiveReportEvent::ArchiveReportEvent(const rt::Ref<rt::Array>& mailIDs, std::uint32_t currentPage,
                                       const rt::String& filterMode)
    : MvcEvent(EVENT_ID), mail_ids(mailIDs), page(currentPage), filter(filterMode) {}

}  // namespace game::events::information::report
