#pragma once
// Takes the church's relief ("church/relief").
// Dispatched on Constants::MN_CHURCH; its type is its class name.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::church {

class ReliefEvent : public mvc::control::MvcEvent {
    RT_CLASS(ReliefEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"ReliefEvent";

    ReliefEvent();
};

}  // namespace game::events::church
