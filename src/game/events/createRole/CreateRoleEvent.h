#pragma once
// The creation of the new account's role: "login/create" with the nickname, the chosen
// portrait (header) and the gender, as the role creation window gives them. callFun (may be
// empty) gets the success flag and the reply, on success and on failure.
#include <functional>

#include "game/mvc/control/MvcEvent.h"
#include "rt/Forward.h"

namespace game::events::createRole {

class CreateRoleEvent : public mvc::control::MvcEvent {
    RT_CLASS(CreateRoleEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"CreateRoleEvent";

    using CallFun = std::function<void(bool isSuccess, const rt::Ref<rt::DynObject>& data)>;

    rt::String nickname = rt::String::empty();
    rt::String header = rt::String::empty();
    rt::String gender = rt::String::empty();
    // Not a parameter.
    CallFun callFun;

    CreateRoleEvent(CallFun callFun, const rt::String& nickname, const rt::String& header, const rt::String& gender);
};

}  // namespace game::events::createRole
