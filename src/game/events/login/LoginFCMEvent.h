#pragma once
// The real-name registration of the anti-addiction form: "login/idcard" with the true name and
// the ID card number.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::login {

class LoginFCMEvent : public mvc::control::MvcEvent {
    RT_CLASS(LoginFCMEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"loginFCMEvent";

    rt::String truename = rt::String::empty();
    rt::String idcard = rt::String::empty();

    LoginFCMEvent(const rt::String& trueName, const rt::String& idCard);
};

}  // namespace game::events::login
