#pragma once
// The request for another player's formation: "role/get_formation" with the player's uid.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::role {

class RoleGetFormationEvent : public mvc::control::MvcEvent {
    RT_CLASS(RoleGetFormationEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"RoleGetFormationEvent";

    rt::String uid = rt::String::empty();

    explicit RoleGetFormationEvent(const rt::String& id);
};

}  // namespace game::events::role
