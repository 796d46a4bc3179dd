/*
 * Registers finding_id by name and sets it from the constructor, which gives 0 when called without
 * an argument.
 */
#include "game/events/information/finding/ReportFindingEvent.h"

namespace game::events::information::finding {

RT_DEFINE_CLASS(ReportFindingEvent, "game.events.information.finding.ReportFindingEvent") {
    c.var(u"finding_id", &ReportFindingEvent::finding_id);
}

ReportFindingEvent::ReportFindingEvent(std::uint32_t findingID) : MvcEvent(EVENT_ID), finding_id(findingID) {}

}  // namespace game::events::information::finding
