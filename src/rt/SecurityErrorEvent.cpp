/*
 * Copies a security error event with its type, flags, text and error ID, and prints it through
 * describe.
 */
#include "rt/SecurityErrorEvent.h"

#include "rt/Reflection.h"

namespace rt {

RT_DEFINE_CLASS(SecurityErrorEvent, "flash.events.SecurityErrorEvent") {}

Ref<Event> SecurityErrorEvent::clone() const {
    return make<SecurityErrorEvent>(type(), bubbles(), cancelable(), text, errorID());
}

String SecurityErrorEvent::toString() const { return describe(u"SecurityErrorEvent"); }

}  // namespace rt
