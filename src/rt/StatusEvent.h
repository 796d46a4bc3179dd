/*
 * An event that adds two strings, code and level, to the base event's type and flags.
 */
#pragma once
#include "rt/Event.h"

namespace rt {

class StatusEvent : public Event {
    RT_CLASS(StatusEvent, Event)
public:
    static constexpr const char16_t* STATUS = u"status";

    // Both strings default to the empty text rather than to null.
    explicit StatusEvent(const String& type, bool bubbles = false, bool cancelable = false,
                         const String& code = String::empty(),
                         const String& level = String::empty())
        : Event(type, bubbles, cancelable), code(code), level(level) {}

    String code;
    String level;

    Ref<Event> clone() const override;
    String toString() const override;
};

}  // namespace rt
