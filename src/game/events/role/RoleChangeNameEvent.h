#pragma once
// The request to rename the role: "role/change_nickname" with the new nickname; fun (may be
// empty) runs after a successful rename.
#include <functional>
#include <utility>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::role {

class RoleChangeNameEvent : public mvc::control::MvcEvent {
    RT_CLASS(RoleChangeNameEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"RoleChangeNameEvent";

    rt::String nickname = rt::String::empty();
    // Not a parameter: called without arguments once the rename succeeded.
    std::function<void()> fun;

    RoleChangeNameEvent(const rt::String& nickname, std::function<void()> fun = {});
};

}  // namespace game::events::role
