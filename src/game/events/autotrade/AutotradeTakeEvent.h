#pragma once
// Takes a route's profit ("autotrade/take").
// Dispatched on Constants::MN_AUTOTRADE; its members are the request's parameters.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::autotrade {

class AutotradeTakeEvent : public mvc::control::MvcEvent {
    RT_CLASS(AutotradeTakeEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"AutotradeTakeEvent";

    std::uint32_t route_id = 0;

    explicit AutotradeTakeEvent(std::uint32_t route_id_);
};

}  // namespace game::events::autotrade
