/*
 * Gives the event its script-visible members, a copy operation and a text form. The reply headers
 * travel with a copy but appear neither among the registered members nor in the text.
 */
#include "rt/HTTPStatusEvent.h"

#include "rt/Reflection.h"

namespace rt {

RT_DEFINE_CLASS(HTTPStatusEvent, "flash.events.HTTPStatusEvent") {
    c.var(u"responseURL", &HTTPStatusEvent::responseURL)
        .var(u"redirected", &HTTPStatusEvent::redirected)
        .getter(u"status", &HTTPStatusEvent::status);
}

Ref<Event> HTTPStatusEvent::clone() const {
    // Status has no setter, so it must go through the constructor; the URL and headers are public
    // fields and are filled in afterwards.
    auto e = make<HTTPStatusEvent>(type(), bubbles(), cancelable(), status_, redirected);
    e->responseURL = responseURL;
    e->responseHeaders = responseHeaders;
    return e;
}

String HTTPStatusEvent::toString() const {
    return formatToString(u"HTTPStatusEvent", {{u"type", type()},
                                               {u"bubbles", bubbles()},
                                               {u"cancelable", cancelable()},
                                               {u"eventPhase", eventPhase()},
                                               {u"status", status_},
                                               {u"redirected", redirected},
                                               {u"responseURL", responseURL}});
}

}  // namespace rt
