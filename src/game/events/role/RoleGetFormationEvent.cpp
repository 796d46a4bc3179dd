/*
 * Carries a player's id, which the constructor takes as id and the request sends as uid.
 */
#include "game/events/role/RoleGetFormationEvent.h"

namespace game::events::role {

RT_DEFINE_CLASS(RoleGetFormationEvent, "game.events.role.RoleGetFormationEvent") {
    c.var(u"uid", &RoleGetFormationEvent::uid);
}

RoleGetFormationEvent::RoleGetFormationEvent(const rt::String& id) : MvcEvent(EVENT_ID), uid(id) {}

}  // namespace game::events::role
