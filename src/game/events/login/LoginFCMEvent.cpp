/*
 * Registers the name and the card number under all-lower-case keys; the constructor copies its
 * arguments into the two members unchecked.
 */
#include "game/events/login/LoginFCMEvent.h"

namespace game::events::login {

RT_DEFINE_CLASS(LoginFCMEvent, "game.events.login.LoginFCMEvent") {
    c.var(u"truename", &LoginFCMEvent::truename).var(u"idcard", &LoginFCMEvent::idcard);
}

LoginFCMEvent::LoginFCMEvent(const rt::String& trueName, const rt::String& idCard)
    : MvcEvent(EVENT_ID), truename(trueName), idcard(idCard) {}

}  // namespace game::events::login
