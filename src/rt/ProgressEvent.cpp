/*
 * Registers the two byte counts for reflection and carries them through copying and printing,
 * beside the fields inherited from the event base.
 */
#include "rt/ProgressEvent.h"

#include "rt/Reflection.h"

namespace rt {

RT_DEFINE_CLASS(ProgressEvent, "flash.events.ProgressEvent") {
    c.var(u"bytesLoaded", &ProgressEvent::bytesLoaded)
        .var(u"bytesTotal", &ProgressEvent::bytesTotal);
}

Ref<Event> ProgressEvent::clone() const {
    // Makes a separate event from the constructor's five arguments, so a field added to this class
    // must be passed here too or the copy loses it.
    return make<ProgressEvent>(type(), bubbles(), cancelable(), bytesLoaded, bytesTotal);
}

String ProgressEvent::toString() const {
    return formatToString(u"ProgressEvent", {{u"type", type()},
                                             {u"bubbles", bubbles()},
                                             {u"cancelable", cancelable()},
                                             {u"eventPhase", eventPhase()},
                                             {u"bytesLoaded", bytesLoaded},
                                             {u"bytesTotal", bytesTotal}});
}

}  // namespace rt
