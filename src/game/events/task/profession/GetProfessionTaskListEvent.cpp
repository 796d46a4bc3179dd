/*
 * Defines the request for the profession tasks; with no fields to register, its reflection block
 * stays empty.
 */
#include "game/events/task/profession/GetProfessionTaskListEvent.h"

namespace game::events::task::profession {

RT_DEFINE_CLASS(GetProfessionTaskListEvent, "game.events.task.profession.GetProfessionTaskListEvent") {}

GetProfessionTaskListEvent::GetProfessionTaskListEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::task::profession
