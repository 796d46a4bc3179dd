#pragma once
// The event that carries a payload: the base of every request event and of the application
// events posted on the named dispatcher channels.
#include "rt/Event.h"

namespace game::mvc::control {

class MvcEvent : public rt::Event {
    RT_CLASS(MvcEvent, rt::Event)
public:
    // Free payload, delivered unchanged to the listeners.
    rt::Value data;

    explicit MvcEvent(const rt::String& type, const rt::Value& data = rt::null, bool bubbles = false,
                      bool cancelable = false);
    // A copy is a fresh event (never dispatched) with the same type, flags, payload and, in a
    // subclass, fields: how a command sends its own request event again.
    MvcEvent(const MvcEvent& other);
};

}  // namespace game::mvc::control
