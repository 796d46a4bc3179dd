/*
 * Defines the request that gives up a task's feed reward; constructed without an argument it
 * carries task_id 0.
 */
#include "game/events/task/GiveUpFeedRewardEvent.h"

namespace game::events::task {

RT_DEFINE_CLASS(GiveUpFeedRewardEvent, "game.events.task.GiveUpFeedRewardEvent") {
    c.var(u"task_id", &GiveUpFeedRewardEvent::task_id);
}

GiveUpFeedRewardEvent::GiveUpFeedRewardEvent(std::uint32_t task_id) : MvcEvent(EVENT_ID), task_id(task_id) {}

}  // namespace game::events::task
