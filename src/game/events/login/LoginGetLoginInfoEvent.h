#pragma once
// The login information: "login/getlogininfo" with the signed-in user's uid. Its command stores
// the reply's values before callFun (may be empty) gets the success flag and the reply, on
// success and on failure.
#include <functional>

#include "game/mvc/control/MvcEvent.h"
#include "rt/Forward.h"

namespace game::events::login {

class LoginGetLoginInfoEvent : public mvc::control::MvcEvent {
    RT_CLASS(LoginGetLoginInfoEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"LoginGetLoginInfoEvent";

    using CallFun = std::function<void(bool isSuccess, const rt::Ref<rt::DynObject>& data)>;
    // Not a parameter.
    CallFun callFun;

    explicit LoginGetLoginInfoEvent(CallFun callFun = {});
};

}  // namespace game::events::login
