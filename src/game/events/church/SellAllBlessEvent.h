#pragma once
// Sells every drawn blessing ("church/sellout").
// Dispatched on Constants::MN_CHURCH; its type is its class name.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::church {

class SellAllBlessEvent : public mvc::control::MvcEvent {
    RT_CLASS(SellAllBlessEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"SellAllBlessEvent";

    SellAllBlessEvent();
};

}  // namespace game::events::church
