#pragma once
// The game sign-in: "login/signin" with the account key or the platform's session id (the
// command builds the parameters from the settings). callFun (may be empty) gets the success
// flag and the reply, on success and on failure.
#include <functional>

#include "game/mvc/control/MvcEvent.h"
#include "rt/Forward.h"

namespace game::events::login {

class LoginSigninEvent : public mvc::control::MvcEvent {
    RT_CLASS(LoginSigninEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"LoginSigninEvent";

    using CallFun = std::function<void(bool isSuccess, const rt::Ref<rt::DynObject>& data)>;
    // Not a parameter.
    CallFun callFun;

    explicit LoginSigninEvent(CallFun callFun = {});
};

}  // namespace game::events::login
