/*
 * Carries the address of a page change as an event, adding location to what Event holds for
 * copying and for printing.
 */
#include "rt/LocationChangeEvent.h"

namespace rt {

RT_DEFINE_CLASS(LocationChangeEvent, "flash.events.LocationChangeEvent") {
    c.var(u"location", &LocationChangeEvent::location);
}

// A new field of this class must be added here as well, or copies of the event would lose it.
Ref<Event> LocationChangeEvent::clone() const {
    return make<LocationChangeEvent>(type(), bubbles(), cancelable(), location);
}

String LocationChangeEvent::toString() const {
    return formatToString(u"LocationChangeEvent", {{u"type", type()},
                                                   {u"bubbles", bubbles()},
                                                   {u"cancelable", cancelable()},
                                                   {u"eventPhase", eventPhase()},
                                                   {u"location", location}});
}

}  // namespace rt
