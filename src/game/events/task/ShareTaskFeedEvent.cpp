/*
 * Defines the feed reward claim, whose type string equals SubmitTaskEvent's, so the string alone
 * cannot identify it.
 */
#include "game/events/task/ShareTaskFeedEvent.h"

namespace game::events::task {

RT_DEFINE_CLASS(ShareTaskFeedEvent, "game.events.task.ShareTaskFeedEvent") {
    c.var(u"task_id", &ShareTaskFeedEvent::task_id);
}

ShareTaskFeedEvent::ShareTaskFeedEvent(std::uint32_t task_id) : MvcEvent(EVENT_ID), task_id(task_id) {}

}  // namespace game::events::task
