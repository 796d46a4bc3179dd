/*
 * Registers an empty variable list, which keeps the callback out of the request.
 */
#include "game/events/login/LoginGetLoginInfoEvent.h"

#include <utility>

namespace game::events::login {

RT_DEFINE_CLASS(LoginGetLoginInfoEvent, "game.events.login.LoginGetLoginInfoEvent") {}

// Inside std::move, callFun is the by-value parameter, not the member.
LoginGetLoginInfoEvent::LoginGetLoginInfoEvent(CallFun callFun) : MvcEvent(EVENT_ID), callFun(std::move(callFun)) {}

}  // namespace game::events::login
