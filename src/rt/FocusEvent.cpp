/*
 * Implements the copying, text form and reflection of focus events. The constructor passes the
 * common arguments to Event and keeps the three focus fields itself, and clone() and toString()
 * read both groups back.
 */
#include "rt/FocusEvent.h"

#include "rt/InteractiveObject.h"

namespace rt {

RT_DEFINE_CLASS(FocusEvent, "flash.events.FocusEvent") {
    c.var(u"relatedObject", &FocusEvent::relatedObject)
        .var(u"shiftKey", &FocusEvent::shiftKey)
        .var(u"keyCode", &FocusEvent::keyCode);
}

// Inside the initializers relatedObject means the parameter, which is moved into the member of the
// same name.
FocusEvent::FocusEvent(const String& type, bool bubbles, bool cancelable,
                       Ref<InteractiveObject> relatedObject, bool shiftKey, std::uint32_t keyCode)
    : Event(type, bubbles, cancelable), relatedObject(std::move(relatedObject)), shiftKey(shiftKey),
      keyCode(keyCode) {}

// Every constructor argument must be passed on here, or a copy would silently fall back to its
// default.
Ref<Event> FocusEvent::clone() const {
    return make<FocusEvent>(type(), bubbles(), cancelable(), relatedObject, shiftKey, keyCode);
}

String FocusEvent::toString() const {
    return formatToString(u"FocusEvent", {{u"type", type()},
                                          {u"bubbles", bubbles()},
                                          {u"cancelable", cancelable()},
                                          {u"eventPhase", eventPhase()},
                                          {u"relatedObject", Value(relatedObject)},
                                          {u"shiftKey", shiftKey},
                                          {u"keyCode", keyCode}});
}

}  // namespace rt
