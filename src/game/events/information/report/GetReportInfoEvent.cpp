/*
 * Registers mail_id by name and sets it from the constructor, which gives 0 when called without an
 * argument.
 */
#include "game/events/information/report/GetReportInfoEvent.h"

namespace game::events::information::report {

RT_DEFINE_CLASS(GetReportInfoEvent, "game.events.information.report.GetReportInfoEvent") {
    c.var(u"mail_id", &GetReportInfoEvent::mail_id);
}

GetReportInfoEvent::GetReportInfoEvent(std::uint32_t mailID) : MvcEvent(EVENT_ID), mail_id(mailID) {}

}  // namespace game::events::information::report
