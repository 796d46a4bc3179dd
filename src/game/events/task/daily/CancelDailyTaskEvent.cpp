/*
 * Defines the request that gives up a daily task, naming it by the string role_task_id, which is
 * empty by default.
 */
#include "game/events/task/daily/CancelDailyTaskEvent.h"

namespace game::events::task::daily {

RT_DEFINE_CLASS(CancelDailyTaskEvent, "game.events.task.daily.CancelDailyTaskEvent") {
    c.var(u"role_task_id", &CancelDailyTaskEvent::role_task_id);
}

CancelDailyTaskEvent::CancelDailyTaskEvent(const rt::String& role_task_id)
    : MvcEvent(EVENT_ID), role_task_id(role_task_id) {}

}  // namespace game::events::task::daily
