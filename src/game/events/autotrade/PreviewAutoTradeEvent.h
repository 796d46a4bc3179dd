#pragma once
// The numbers of a new route before it is set ("autotrade/preview").
// Dispatched on Constants::MN_AUTOTRADE; its members are the request's parameters.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::autotrade {

class PreviewAutoTradeEvent : public mvc::control::MvcEvent {
    RT_CLASS(PreviewAutoTradeEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"PreviewAutoTradeEvent";

    rt::String role_ship_id = rt::String::empty();
    rt::String role_partner_id = rt::String::empty();
    std::uint32_t harbor_start_id = 0;
    std::uint32_t harbor_target_id = 0;

    PreviewAutoTradeEvent(const rt::String& role_ship_id_, const rt::String& role_partner_id_, std::uint32_t harbor_start_id_, std::uint32_t harbor_target_id_);
};

}  // namespace game::events::autotrade
