/*
 * An event that carries a loaded and a total byte count, both open to change after construction.
 */
#pragma once
#include "rt/Event.h"

namespace rt {

class ProgressEvent : public Event {
    RT_CLASS(ProgressEvent, Event)
public:
    static constexpr const char16_t* PROGRESS = u"progress";
    static constexpr const char16_t* SOCKET_DATA = u"socketData";

    explicit ProgressEvent(const String& type, bool bubbles = false, bool cancelable = false,
                           double bytesLoaded = 0, double bytesTotal = 0)
        : Event(type, bubbles, cancelable), bytesLoaded(bytesLoaded), bytesTotal(bytesTotal) {}

    // A double holds whole counts exactly up to 2^53, far beyond a 32-bit integer.
    double bytesLoaded = 0;
    double bytesTotal = 0;

    Ref<Event> clone() const override;
    String toString() const override;
};

}  // namespace rt
