#pragma once
// The relief state of the church ("church/getreliefs").
// Dispatched on Constants::MN_CHURCH; its type is its class name.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::church {

class GetReliefDataEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetReliefDataEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"GetReliefDataEvent";

    GetReliefDataEvent();
};

}  // namespace game::events::church
