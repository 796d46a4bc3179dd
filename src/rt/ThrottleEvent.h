#pragma once
// flash.events.ThrottleEvent: the stage's report that the application was paused, throttled
// (in the background at a reduced frame rate) or resumed. The platform (a test here)
// dispatches it on the stage; state is one of RESUME, PAUSE, THROTTLE.
#include "rt/Event.h"

namespace rt {

class ThrottleEvent : public Event {
    RT_CLASS(ThrottleEvent, Event)
public:
    static constexpr const char16_t* THROTTLE = u"throttle";

    // Values of state.
    static constexpr const char16_t* RESUME = u"resume";
    static constexpr const char16_t* PAUSE = u"pause";
    static constexpr const char16_t* THROTTLE_STATE = u"throttle";

    explicit ThrottleEvent(const String& type, bool bubbles = false, bool cancelable = false,
                           const String& state = String::empty(), double targetFrameRate = 0)
        : Event(type, bubbles, cancelable), state_(state), targetFrameRate_(targetFrameRate) {}

    const String& state() const { return state_; }
    double targetFrameRate() const { return targetFrameRate_; }

    Ref<Event> clone() const override;
    String toString() const override;

private:
    String state_;
    double targetFrameRate_;
};

}  // namespace rt
