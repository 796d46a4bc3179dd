#pragma once
// The request to leave the guild battle: "corps/quit"; dispatched on "main". No parameters.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::corps {

class CorpsQuitEvent : public mvc::control::MvcEvent {
    RT_CLASS(CorpsQuitEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"corpsQuitEvent";

    CorpsQuitEvent();
};

}  // namespace game::events::corps
