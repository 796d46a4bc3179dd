/*
 * Defines the accept request, which mixes data for the server with a list name kept for handling
 * the reply.
 */
#include "game/events/task/daily/AcceptDailyTaskEvent.h"

namespace game::events::task::daily {

// taskType is registered with hiddenVar, unlike its neighbours; a plain var would put it among the
// ordinary fields.
RT_DEFINE_CLASS(AcceptDailyTaskEvent, "game.events.task.daily.AcceptDailyTaskEvent") {
    c.var(u"role_task_id", &AcceptDailyTaskEvent::role_task_id)
        .hiddenVar(u"taskType", &AcceptDailyTaskEvent::taskType)
        .var(u"cancel_old", &AcceptDailyTaskEvent::cancel_old);
}

AcceptDailyTaskEvent::AcceptDailyTaskEvent(const rt::String& role_task_id, const rt::String& taskType, bool cancel_old)
    : MvcEvent(EVENT_ID), role_task_id(role_task_id), taskType(taskType), cancel_old(cancel_old) {}

}  // namespace game::events::task::daily
