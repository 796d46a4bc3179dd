#pragma once
// Raised when a dialog closes; detail names what closed it (an alert: its button's label).
#include "rt/Event.h"

namespace game::events::core {

class CloseEvent : public rt::Event {
    RT_CLASS(CloseEvent, rt::Event)
public:
    static constexpr const char16_t* CLOSE = u"close";

    rt::Value detail;

    explicit CloseEvent(const rt::String& name, const rt::Value& detail = rt::null)
        : rt::Event(name, false, false), detail(detail) {}
    rt::Ref<rt::Event> clone() const override { return rt::make<CloseEvent>(type(), detail); }
};

}  // namespace game::events::core
