/*
 * Adds an error number to a text event, and carries it through cloning, printing and reflection.
 */
#include "rt/ErrorEvent.h"

#include "rt/Reflection.h"

namespace rt {

RT_DEFINE_CLASS(ErrorEvent, "flash.events.ErrorEvent") {
    c.getter(u"errorID", &ErrorEvent::errorID);
}

Ref<Event> ErrorEvent::clone() const {
    // Built from the constructor's arguments, so the copy starts with no target and a fresh phase.
    return make<ErrorEvent>(type(), bubbles(), cancelable(), text, errorID());
}

// Taking the class name lets subclasses print the same fields under their own.
String ErrorEvent::describe(const char16_t* className) const {
    return formatToString(className, {{u"type", type()},
                                      {u"bubbles", bubbles()},
                                      {u"cancelable", cancelable()},
                                      {u"eventPhase", eventPhase()},
                                      {u"text", text},
                                      {u"errorID", errorID()}});
}

String ErrorEvent::toString() const { return describe(u"ErrorEvent"); }

}  // namespace rt
