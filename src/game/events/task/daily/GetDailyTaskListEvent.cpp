/*
 * Defines the request for the daily task list; it has no fields, so its type carries the whole
 * meaning.
 */
#include "game/events/task/daily/GetDailyTaskListEvent.h"

namespace game::events::task::daily {

RT_DEFINE_CLASS(GetDailyTaskListEvent, "game.events.task.daily.GetDailyTaskListEvent") {}

GetDailyTaskListEvent::GetDailyTaskListEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::task::daily
