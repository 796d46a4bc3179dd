#pragma once
// The full auto-trade state ("autotrade/getdata"), sent by the route map each time it starts.
// Dispatched on Constants::MN_AUTOTRADE; its members are the request's parameters.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::autotrade {

class GetAutoTradeDataEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetAutoTradeDataEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getAutoTradeDataEvent";

    GetAutoTradeDataEvent();
};

}  // namespace game::events::autotrade
