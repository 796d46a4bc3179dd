/*
 * Gives ThrottleEvent its class entry, copy and text form, adding a state and a target frame rate
 * to what the base event holds.
 */
#include "rt/ThrottleEvent.h"

#include "rt/Reflection.h"

namespace rt {

RT_DEFINE_CLASS(ThrottleEvent, "flash.events.ThrottleEvent") {
    c.getter(u"state", &ThrottleEvent::state).getter(u"targetFrameRate", &ThrottleEvent::targetFrameRate);
}

// The copy goes through the constructor. A field added to the class must be passed here too, or
// copies fall back to its default.
Ref<Event> ThrottleEvent::clone() const {
    return make<ThrottleEvent>(type(), bubbles(), cancelable(), state_, targetFrameRate_);
}

String ThrottleEvent::toString() const {
    return formatToString(u"ThrottleEvent", {{u"type", type()},
                                             {u"bubbles", bubbles()},
                                             {u"cancelable", cancelable()},
                                             {u"eventPhase", eventPhase()},
                                             {u"state", state_},
                                             {u"targetFrameRate", targetFrameRate_}});
}

}  // namespace rt
