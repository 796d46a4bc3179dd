/*
 * Registers the ids of the reports to delete and the list position by name, and fills them from
 * the constructor.
 */
#include "game/events/information/report/DeleteReportEvent.h"

namespace game::events::information::report {

RT_DEFINE_CLASS(DeleteReportEvent, "game.events.information.report.DeleteReportEvent") {
    c.var(u"mail_ids", &DeleteReportEvent::mail_ids)
        .var(u"page", &DeleteReportEvent::page)
        .var(u"page_size", &DeleteReportEvent::page_size)
        .var(u"filter", &DeleteReportEvent::filter);
}

// page_size is not set here, so it keeps whatever default the class gives it.
DeleteReportEvent::DeleteReportEvent(const rt::Ref<rt::Array>& mailIDs, std::uint32_t currentPage,
                                     const rt::String& filterMode)
    : MvcEvent(EVENT_ID), mail_ids(mailIDs), page(currentPage), filter(filterMode) {}

}  // namespace game::events::information::report
