#pragma once
// Plunders a route ("corsair/plunder"), clearing a running cool-down with gold when auto_cd; tokens are bought as needed. Dispatched on Constants::MN_CORSAIR.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::corsair {

class CorsairPlunderEvent : public mvc::control::MvcEvent {
    RT_CLASS(CorsairPlunderEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"CorsairPlunderEvent";

    std::uint32_t route_id = 0;
    bool auto_cd = false;
    bool auto_token = true;

    CorsairPlunderEvent(std::uint32_t id, bool autoCD);
};

}  // namespace game::events::corsair
