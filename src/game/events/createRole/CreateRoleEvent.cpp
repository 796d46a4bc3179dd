/*
 * Bundles the new role's three texts with the callback that receives the outcome.
 */
#include "game/events/createRole/CreateRoleEvent.h"

#include <utility>

namespace game::events::createRole {

// callFun is left out, so it is not exposed as a parameter.
RT_DEFINE_CLASS(CreateRoleEvent, "game.events.createRole.CreateRoleEvent") {
    c.var(u"nickname", &CreateRoleEvent::nickname)
        .var(u"header", &CreateRoleEvent::header)
        .var(u"gender", &CreateRoleEvent::gender);
}

// In nickname(nickname) the outer name is the member, the inner one the argument.
CreateRoleEvent::CreateRoleEvent(CallFun callFun, const rt::String& nickname, const rt::String& header,
                                 const rt::String& gender)
    : MvcEvent(EVENT_ID), nickname(nickname), header(header), gender(gender), callFun(std::move(callFun)) {}

}  // namespace game::events::createRole
