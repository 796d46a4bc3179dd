#pragma once
#include "rt/Event.h"

namespace rt {

class TimerEvent : public Event {
    RT_CLASS(TimerEvent, Event)
public:
    static constexpr const char16_t* TIMER = u"timer";
    static constexpr const char16_t* TIMER_COMPLETE = u"timerComplete";

    explicit TimerEvent(const String& type, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable) {}

    // Asks for a redraw after the handler; the headless runtime has nothing to do.
    void updateAfterEvent() {}

    Ref<Event> clone() const override;
    String toString() const override;
};

}  // namespace rt
