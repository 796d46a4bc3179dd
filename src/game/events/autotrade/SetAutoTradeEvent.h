#pragma once
// A new route by hand ("autotrade/set"): ship and captain ("" when none is chosen), harbours, the gold-route flag and the cool-down check's auto_token.
// Dispatched on Constants::MN_AUTOTRADE; its members are the request's parameters.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::autotrade {

class SetAutoTradeEvent : public mvc::control::MvcEvent {
    RT_CLASS(SetAutoTradeEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"setAutoTradeEvent";

    rt::String role_ship_id = rt::String::empty();
    rt::String role_partner_id = rt::String::empty();
    std::uint32_t harbor_start_id = 0;
    std::uint32_t harbor_target_id = 0;
    bool set_gold_route = false;
    bool auto_token = false;

    SetAutoTradeEvent(const rt::String& role_ship_id_, const rt::String& role_partner_id_, std::uint32_t harbor_start_id_, std::uint32_t harbor_target_id_, bool set_gold_route_, bool auto_token_);
};

}  // namespace game::events::autotrade
