/*
 * Moves the caller's callback into the event and registers no variables for it.
 */
#include "game/events/login/LoginSigninEvent.h"

#include <utility>

namespace game::events::login {

RT_DEFINE_CLASS(LoginSigninEvent, "game.events.login.LoginSigninEvent") {}

LoginSigninEvent::LoginSigninEvent(CallFun callFun) : MvcEvent(EVENT_ID), callFun(std::move(callFun)) {}

}  // namespace game::events::login
