/*
 * Registers the class with its "data" property for reflection, and supplies the event's copy and
 * its text form.
 */
#include "rt/DataEvent.h"

#include "rt/Reflection.h"

namespace rt {

RT_DEFINE_CLASS(DataEvent, "flash.events.DataEvent") {
    c.accessor(u"data", &DataEvent::data, &DataEvent::setData);
}

// Passes on the four constructor arguments alone; the event phase is not handed to the copy.
Ref<Event> DataEvent::clone() const { return make<DataEvent>(type(), bubbles(), cancelable(), text); }

String DataEvent::toString() const {
    return formatToString(u"DataEvent", {{u"type", type()},
                                         {u"bubbles", bubbles()},
                                         {u"cancelable", cancelable()},
                                         {u"eventPhase", eventPhase()},
                                         {u"data", text}});
}

}  // namespace rt
