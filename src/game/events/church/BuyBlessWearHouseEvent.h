#pragma once
// Buys one more warehouse page ("items/purchase_blessings_page").
// Dispatched on Constants::MN_CHURCH; its type is its class name.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::church {

class BuyBlessWearHouseEvent : public mvc::control::MvcEvent {
    RT_CLASS(BuyBlessWearHouseEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"BuyBlessWearHouseEvent";

    BuyBlessWearHouseEvent();
};

}  // namespace game::events::church
