/*
 * Carries nothing but its event id, since the variable list is empty.
 */
#include "game/events/role/GetCoinsInfoEvent.h"

namespace game::events::role {

RT_DEFINE_CLASS(GetCoinsInfoEvent, "game.events.role.GetCoinsInfoEvent") {}

GetCoinsInfoEvent::GetCoinsInfoEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::role
