/*
 * Registers the two payload fields of the status event and implements its copying and its text
 * form.
 */
#include "rt/StatusEvent.h"

#include "rt/Reflection.h"

namespace rt {

RT_DEFINE_CLASS(StatusEvent, "flash.events.StatusEvent") {
    c.var(u"code", &StatusEvent::code)
        .var(u"level", &StatusEvent::level);
}

// Carries over the type, both flags and the payload; the event phase is not passed on to the new
// event.
Ref<Event> StatusEvent::clone() const {
    return make<StatusEvent>(type(), bubbles(), cancelable(), code, level);
}

String StatusEvent::toString() const {
    return formatToString(u"StatusEvent", {{u"type", type()},
                                           {u"bubbles", bubbles()},
                                           {u"cancelable", cancelable()},
                                           {u"eventPhase", eventPhase()},
                                           {u"code", code},
                                           {u"level", level}});
}

}  // namespace rt
