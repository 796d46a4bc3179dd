/*
 * Defines the daily list refresh, where a single flag picks the kind: without an argument, get_top
 * is false, the ordinary refresh.
 */
#include "game/events/task/daily/RefreshDailyTaskListEvent.h"

namespace game::events::task::daily {

RT_DEFINE_CLASS(RefreshDailyTaskListEvent, "game.events.task.daily.RefreshDailyTaskListEvent") {
    c.var(u"get_top", &RefreshDailyTaskListEvent::get_top);
}

RefreshDailyTaskListEvent::RefreshDailyTaskListEvent(bool get_top) : MvcEvent(EVENT_ID), get_top(get_top) {}

}  // namespace game::events::task::daily
