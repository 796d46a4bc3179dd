#pragma once
// The name check of the role creation window: "login/checkname" with the nickname. A taken
// name is a failed reply ("ERROR_ROLE_NAME_ALREADY_EXISTS"). callFun (may be empty) gets the
// success flag and the reply.
#include <functional>

#include "game/mvc/control/MvcEvent.h"
#include "rt/Forward.h"

namespace game::events::createRole {

class RepeatNameEvent : public mvc::control::MvcEvent {
    RT_CLASS(RepeatNameEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"RepeatNameEvent";

    using CallFun = std::function<void(bool isSuccess, const rt::Ref<rt::DynObject>& data)>;

    rt::String nickname = rt::String::empty();
    // Not a parameter.
    CallFun callFun;

    RepeatNameEvent(CallFun callFun, const rt::String& nickname);
};

}  // namespace game::events::createRole
