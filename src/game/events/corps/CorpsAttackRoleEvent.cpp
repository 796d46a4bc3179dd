/*
 * Names the attacked player and whether a cool-down may be cleared automatically.
 */
#include "game/events/corps/CorpsAttackRoleEvent.h"

namespace game::events::corps {

// The registered names match the request's parameters, so keep their spelling.
RT_DEFINE_CLASS(CorpsAttackRoleEvent, "game.events.corps.CorpsAttackRoleEvent") {
    c.var(u"role_id", &CorpsAttackRoleEvent::role_id).var(u"auto_cd", &CorpsAttackRoleEvent::auto_cd);
}

CorpsAttackRoleEvent::CorpsAttackRoleEvent(const rt::String& roleId, bool autoCD) : MvcEvent(EVENT_ID), role_id(roleId), auto_cd(autoCD) {}

}  // namespace game::events::corps
