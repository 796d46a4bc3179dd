/*
 * Carries the nickname to check and the callback for the answer.
 */
#include "game/events/createRole/RepeatNameEvent.h"

#include <utility>

namespace game::events::createRole {

// Only nickname is registered; callFun stays on the C++ side.
RT_DEFINE_CLASS(RepeatNameEvent, "game.events.createRole.RepeatNameEvent") {
    c.var(u"nickname", &RepeatNameEvent::nickname);
}

RepeatNameEvent::RepeatNameEvent(CallFun callFun, const rt::String& nickname)
    : MvcEvent(EVENT_ID), nickname(nickname), callFun(std::move(callFun)) {}

}  // namespace game::events::createRole
