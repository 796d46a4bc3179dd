/*
 * Specialises ErrorEvent for I/O errors: the constructor hands its arguments to the base, while
 * clone() and toString() are overridden so that copies and text keep this type.
 */
#pragma once
#include "rt/ErrorEvent.h"

namespace rt {

class IOErrorEvent : public ErrorEvent {
    RT_CLASS(IOErrorEvent, ErrorEvent)
public:
    static constexpr const char16_t* IO_ERROR = u"ioError";

    explicit IOErrorEvent(const String& type, bool bubbles = false, bool cancelable = false,
                          const String& text = String::empty(), std::int32_t id = 0)
        : ErrorEvent(type, bubbles, cancelable, text, id) {}

    Ref<Event> clone() const override;
    String toString() const override;
};

}  // namespace rt
