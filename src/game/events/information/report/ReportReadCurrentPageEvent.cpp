/*
 * Registers the ids and the list position by name, and fills them from the constructor.
 */
#include "game/events/information/report/ReportReadCurrentPageEvent.h"

namespace game::events::information::report {

RT_DEFINE_CLASS(ReportReadCurrentPageEvent, "game.events.information.report.ReportReadCurrentPageEvent") {
    c.var(u"mail_ids", &ReportReadCurrentPageEvent::mail_ids)
        .var(u"page", &ReportReadCurrentPageEvent::page)
        .var(u"page_size", &ReportReadCurrentPageEvent::page_size)
        .var(u"filter", &ReportReadCurrentPageEvent::filter);
}

// The reports to mark are the ones in mailIds; currentPage and filterMode only fill the list
// position, and page_size keeps its default.
ReportReadCurrentPageEvent::ReportReadCurrentPageEvent(const rt::Ref<rt::Array>& mailIds, std::uint32_t currentPage,
                                                       const rt::String& filterMode)
    : MvcEvent(EVENT_ID), mail_ids(mailIds), page(currentPage), filter(filterMode) {}

}  // namespace game::events::information::report
