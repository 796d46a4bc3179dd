#pragma once
// The blessing warehouse and its pages ("fleet/blessings").
// Dispatched on Constants::MN_CHURCH; its type is its class name.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::church {

class ItemBlessEvent : public mvc::control::MvcEvent {
    RT_CLASS(ItemBlessEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"ItemBlessEvent";

    ItemBlessEvent();
};

}  // namespace game::events::church
