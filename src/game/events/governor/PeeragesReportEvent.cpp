/*
 * Registers the report number and the cool-down flag by name, and fills both from the constructor,
 * which has no defaults, so callers must state each.
 */
#include "game/events/governor/PeeragesReportEvent.h"

namespace game::events::governor {

RT_DEFINE_CLASS(PeeragesReportEvent, "game.events.governor.PeeragesReportEvent") { c.var(u"report_id", &PeeragesReportEvent::report_id).var(u"auto_cd", &PeeragesReportEvent::auto_cd); }

PeeragesReportEvent::PeeragesReportEvent(std::uint32_t reportId, bool autoCD) : MvcEvent(EVENT_ID), report_id(reportId), auto_cd(autoCD) {}

}  // namespace game::events::governor
