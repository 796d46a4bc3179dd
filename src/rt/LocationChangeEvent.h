#pragma once
// flash.events.LocationChangeEvent: a web view's address is about to change (LOCATION_CHANGING,
// cancelable: preventDefault keeps the page where it is) or has changed (LOCATION_CHANGE).
#include "rt/Event.h"

namespace rt {

class LocationChangeEvent : public Event {
    RT_CLASS(LocationChangeEvent, Event)
public:
    static constexpr const char16_t* LOCATION_CHANGE = u"locationChange";
    static constexpr const char16_t* LOCATION_CHANGING = u"locationChanging";

    explicit LocationChangeEvent(const String& type, bool bubbles = false, bool cancelable = false,
                                 const String& location = String())
        : Event(type, bubbles, cancelable), location(location) {}

    String location;

    Ref<Event> clone() const override;
    String toString() const override;
};

}  // namespace rt
