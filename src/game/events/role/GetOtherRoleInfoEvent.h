#pragma once
// The request for another player's role: "role/get_other" with the player's uid.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::role {

class GetOtherRoleInfoEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetOtherRoleInfoEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"GetOtherRoleInfoEvent";

    rt::String uid;

    explicit GetOtherRoleInfoEvent(const rt::String& uid);
};

}  // namespace game::events::role
