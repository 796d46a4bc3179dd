/*
 * Passes the event id to the base class; no variables are registered.
 */
#include "game/events/role/GetCDListEvent.h"

namespace game::events::role {

RT_DEFINE_CLASS(GetCDListEvent, "game.events.role.GetCDListEvent") {}

GetCDListEvent::GetCDListEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::role
