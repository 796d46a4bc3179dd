/*
 * Registers nickname as the request's parameter and leaves fun unregistered; the callback is moved
 * in and stays empty when omitted.
 */
#include "game/events/role/RoleChangeNameEvent.h"

namespace game::events::role {

RT_DEFINE_CLASS(RoleChangeNameEvent, "game.events.role.RoleChangeNameEvent") {
    c.var(u"nickname", &RoleChangeNameEvent::nickname);
}

RoleChangeNameEvent::RoleChangeNameEvent(const rt::String& nickname, std::function<void()> fun)
    : MvcEvent(EVENT_ID), nickname(nickname), fun(std::move(fun)) {}

}  // namespace game::events::role
