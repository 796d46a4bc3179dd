/*
 * Carries the key data of an event through construction, copying and printing. The constructor
 * hands type, bubbles and cancelable to Event and sets the six key fields itself; clone() and
 * toString() read those fields as they stand at the call. The field list is repeated in the class
 * definition, the constructor, clone() and toString(), so a new field has to be added in each.
 */
#include "rt/KeyboardEvent.h"

namespace rt {

RT_DEFINE_CLASS(KeyboardEvent, "flash.events.KeyboardEvent") {
    c.var(u"charCode", &KeyboardEvent::charCode)
        .var(u"keyCode", &KeyboardEvent::keyCode)
        .var(u"keyLocation", &KeyboardEvent::keyLocation)
        .var(u"ctrlKey", &KeyboardEvent::ctrlKey)
        .var(u"altKey", &KeyboardEvent::altKey)
        .var(u"shiftKey", &KeyboardEvent::shiftKey);
}

KeyboardEvent::KeyboardEvent(const String& type, bool bubbles, bool cancelable, std::uint32_t charCode,
                             std::uint32_t keyCode, std::uint32_t keyLocation, bool ctrlKey, bool altKey,
                             bool shiftKey)
    : Event(type, bubbles, cancelable), charCode(charCode), keyCode(keyCode), keyLocation(keyLocation),
      ctrlKey(ctrlKey), altKey(altKey), shiftKey(shiftKey) {}

// The arguments go by position: swapping two codes or two flags still compiles and gives a wrong
// copy. The event phase is not handed on.
Ref<Event> KeyboardEvent::clone() const {
    return make<KeyboardEvent>(type(), bubbles(), cancelable(), charCode, keyCode, keyLocation, ctrlKey,
                               altKey, shiftKey);
}

String KeyboardEvent::toString() const {
    return formatToString(u"KeyboardEvent", {{u"type", type()},
                                             {u"bubbles", bubbles()},
                                             {u"cancelable", cancelable()},
                                             {u"eventPhase", eventPhase()},
                                             {u"charCode", charCode},
                                             {u"keyCode", keyCode},
                                             {u"keyLocation", keyLocation},
                                             {u"ctrlKey", ctrlKey},
                                             {u"altKey", altKey},
                                             {u"shiftKey", shiftKey}});
}

}  // namespace rt
