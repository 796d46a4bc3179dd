/*
 * Defines the request for the main task list, an event with a type but no fields.
 */
#include "game/events/task/main/GetMainTaskListEvent.h"

namespace game::events::task::main {

RT_DEFINE_CLASS(GetMainTaskListEvent, "game.events.task.main.GetMainTaskListEvent") {}

GetMainTaskListEvent::GetMainTaskListEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::task::main
