/*
 * Declares an event that carries the other object involved in a focus change, plus the shift state
 * and key code. The fields are public and mutable, while the type and flags are held by the Event
 * base.
 */
#pragma once
// flash.events.FocusEvent (FOCUS_IN / FOCUS_OUT bubble; relatedObject is the other object).
#include <cstdint>

#include "rt/Event.h"

namespace rt {

class InteractiveObject;

class FocusEvent : public Event {
    RT_CLASS(FocusEvent, Event)
public:
    static constexpr const char16_t* FOCUS_IN = u"focusIn";
    static constexpr const char16_t* FOCUS_OUT = u"focusOut";
    static constexpr const char16_t* KEY_FOCUS_CHANGE = u"keyFocusChange";
    static constexpr const char16_t* MOUSE_FOCUS_CHANGE = u"mouseFocusChange";

    // The defaults don't depend on the type: an event is cancelable only if its creator passes
    // true.
    explicit FocusEvent(const String& type, bool bubbles = true, bool cancelable = false,
                        Ref<InteractiveObject> relatedObject = nullptr, bool shiftKey = false,
                        std::uint32_t keyCode = 0);

    Ref<InteractiveObject> relatedObject;
    bool shiftKey = false;
    std::uint32_t keyCode = 0;

    Ref<Event> clone() const override;
    String toString() const override;
};

}  // namespace rt
