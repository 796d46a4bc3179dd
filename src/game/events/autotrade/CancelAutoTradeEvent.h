#pragma once
// Ends a route ("autotrade/cancel").
// Dispatched on Constants::MN_AUTOTRADE; its members are the request's parameters.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::autotrade {

class CancelAutoTradeEvent : public mvc::control::MvcEvent {
    RT_CLASS(CancelAutoTradeEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"cancelAutoTradeEvent";

    std::uint32_t route_id = 0;

    explicit CancelAutoTradeEvent(std::uint32_t routeId);
};

}  // namespace game::events::autotrade
