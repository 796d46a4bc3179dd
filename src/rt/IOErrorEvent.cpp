/*
 * Clones an I/O error event with its text and error ID, and formats it as a string.
 */
#include "rt/IOErrorEvent.h"

#include "rt/Reflection.h"

namespace rt {

RT_DEFINE_CLASS(IOErrorEvent, "flash.events.IOErrorEvent") {}

Ref<Event> IOErrorEvent::clone() const {
    return make<IOErrorEvent>(type(), bubbles(), cancelable(), text, errorID());
}

String IOErrorEvent::toString() const { return describe(u"IOErrorEvent"); }

}  // namespace rt
