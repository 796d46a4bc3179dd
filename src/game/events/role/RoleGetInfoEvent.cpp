/*
 * Registers no variables, so callFun stays out of the request; it is moved in.
 */
#include "game/events/role/RoleGetInfoEvent.h"

namespace game::events::role {

RT_DEFINE_CLASS(RoleGetInfoEvent, "game.events.role.RoleGetInfoEvent") {}

RoleGetInfoEvent::RoleGetInfoEvent(CallFun callFun) : MvcEvent(EVENT_ID), callFun(std::move(callFun)) {}

}  // namespace game::events::role
