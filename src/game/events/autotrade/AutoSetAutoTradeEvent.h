#pragma once
// A new route with the ship and captain the server picks ("autotrade/autoset").
// Dispatched on Constants::MN_AUTOTRADE; its members are the request's parameters.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::autotrade {

class AutoSetAutoTradeEvent : public mvc::control::MvcEvent {
    RT_CLASS(AutoSetAutoTradeEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"AutoSetAutoTradeEvent";

    std::uint32_t harbor_start_id = 0;
    std::uint32_t harbor_target_id = 0;
    bool set_gold_route = false;
    bool auto_token = false;

    AutoSetAutoTradeEvent(std::uint32_t harbor_start_id_, std::uint32_t harbor_target_id_, bool set_gold_route_, bool auto_token_);
};

}  // namespace game::events::autotrade
