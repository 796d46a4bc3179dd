/*
 * Publishes the threshold and the warning flag under their reflected names and builds the event
 * from both.
 */
#include "game/events/assistent/AssistentAcquireEvent.h"

namespace game::events::assistent {

RT_DEFINE_CLASS(AssistentAcquireEvent, "game.events.assistent.AssistentAcquireEvent") {
    c.var(u"activity", &AssistentAcquireEvent::activity)
        .var(u"ignore_acquire_warn", &AssistentAcquireEvent::ignore_acquire_warn);
}

// Inside each initialiser's parentheses the name means the parameter, outside it the member.
AssistentAcquireEvent::AssistentAcquireEvent(std::uint32_t activity, bool ignore_acquire_warn)
    : MvcEvent(EVENT_ID), activity(activity), ignore_acquire_warn(ignore_acquire_warn) {}

}  // namespace game::events::assistent
