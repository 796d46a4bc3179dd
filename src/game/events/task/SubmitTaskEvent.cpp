/*
 * Defines the task hand-in, which carries both a string role_task_id and a numeric task_id.
 */
#include "game/events/task/SubmitTaskEvent.h"

namespace game::events::task {

RT_DEFINE_CLASS(SubmitTaskEvent, "game.events.task.SubmitTaskEvent") {
    c.var(u"role_task_id", &SubmitTaskEvent::role_task_id)
        .var(u"task_id", &SubmitTaskEvent::task_id)
        .var(u"is_use_gold", &SubmitTaskEvent::is_use_gold);
}

// Every parameter has a default, so SubmitTaskEvent() holds an empty role_task_id, task_id 0 and
// no gold.
SubmitTaskEvent::SubmitTaskEvent(const rt::String& role_task_id, std::uint32_t task_id, bool is_use_gold)
    : MvcEvent(EVENT_ID), role_task_id(role_task_id), task_id(task_id), is_use_gold(is_use_gold) {}

}  // namespace game::events::task
