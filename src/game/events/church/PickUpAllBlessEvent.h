#pragma once
// Picks every drawn blessing up into the warehouse ("church/pickup_all").
// Dispatched on Constants::MN_CHURCH; its type is its class name.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::church {

class PickUpAllBlessEvent : public mvc::control::MvcEvent {
    RT_CLASS(PickUpAllBlessEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"PickUpAllBlessEvent";

    PickUpAllBlessEvent();
};

}  // namespace game::events::church
