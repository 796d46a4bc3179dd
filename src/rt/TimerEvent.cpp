/*
 * Gives TimerEvent its class entry, with no named properties added, and its copy and text form,
 * both built from the base event's fields alone.
 */
#include "rt/TimerEvent.h"

#include "rt/Reflection.h"

namespace rt {

RT_DEFINE_CLASS(TimerEvent, "flash.events.TimerEvent") {}

Ref<Event> TimerEvent::clone() const { return make<TimerEvent>(type(), bubbles(), cancelable()); }

String TimerEvent::toString() const {
    return formatToString(u"TimerEvent", {{u"type", type()},
                                          {u"bubbles", bubbles()},
                                          {u"cancelable", cancelable()},
                                          {u"eventPhase", eventPhase()}});
}

}  // namespace rt
