/*
 * An event that carries a text; the text is a public field that may change later, and clone() is
 * overridden so that a copy keeps it.
 */
#pragma once
#include "rt/Event.h"

namespace rt {

class TextEvent : public Event {
    RT_CLASS(TextEvent, Event)
public:
    static constexpr const char16_t* LINK = u"link";
    static constexpr const char16_t* TEXT_INPUT = u"textInput";

    explicit TextEvent(const String& type, bool bubbles = false, bool cancelable = false,
                       const String& text = String::empty())
        : Event(type, bubbles, cancelable), text(text) {}

    String text;

    Ref<Event> clone() const override;
    String toString() const override;
};

}  // namespace rt
