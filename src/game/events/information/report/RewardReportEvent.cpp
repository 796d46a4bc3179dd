/*
 * Registers the report ids and the warning flag by name, and fills both from the constructor; with
 * one argument the flag stays false.
 */
#include "game/events/information/report/RewardReportEvent.h"

namespace game::events::information::report {

RT_DEFINE_CLASS(RewardReportEvent, "game.events.information.report.RewardReportEvent") {
    c.var(u"mail_ids", &RewardReportEvent::mail_ids)
        .var(u"ignore_acquire_warn", &RewardReportEvent::ignore_acquire_warn);
}

RewardReportEvent::RewardReportEvent(const rt::Ref<rt::Array>& array, bool ignoreAcquireWarn)
    : MvcEvent(EVENT_ID), mail_ids(array), ignore_acquire_warn(ignoreAcquireWarn) {}

}  // namespace game::events::information::report
