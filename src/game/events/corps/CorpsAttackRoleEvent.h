#pragma once
// An attack on another player's ship in the guild battle: "corps/attack_role" with role_id and
// auto_cd. Dispatched on "main".

#include "game/mvc/control/MvcEvent.h"

namespace game::events::corps {

class CorpsAttackRoleEvent : public mvc::control::MvcEvent {
    RT_CLASS(CorpsAttackRoleEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"corpsAttackRoleEvent";

    rt::String role_id = rt::String::empty();
    bool auto_cd = false;

    CorpsAttackRoleEvent(const rt::String& roleId, bool autoCD);
};

}  // namespace game::events::corps
