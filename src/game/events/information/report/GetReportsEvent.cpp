/*
 * Registers the page, its size and the filter by name, and fills page and filter from the
 * constructor.
 */
#include "game/events/information/report/GetReportsEvent.h"

namespace game::events::information::report {

RT_DEFINE_CLASS(GetReportsEvent, "game.events.information.report.GetReportsEvent") {
    c.var(u"page", &GetReportsEvent::page)
        .var(u"page_size", &GetReportsEvent::page_size)
        .var(u"filter", &GetReportsEvent::filter);
}

// page_size is not set here and keeps ReportsVO::PAGE_NUM.
GetReportsEvent::GetReportsEvent(std::uint32_t currentPage, const rt::String& filterMode)
    : MvcEvent(EVENT_ID), page(currentPage), filter(filterMode) {}

}  // namespace game::events::information::report
