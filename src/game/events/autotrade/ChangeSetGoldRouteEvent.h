#pragma once
// Makes a running route a gold route ("autotrade/set_gold_route"), with the cool-down check's auto_token.
// Dispatched on Constants::MN_AUTOTRADE; its members are the request's parameters.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::autotrade {

class ChangeSetGoldRouteEvent : public mvc::control::MvcEvent {
    RT_CLASS(ChangeSetGoldRouteEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"ChangeSetGoldRouteEvent";

    std::uint32_t route_id = 0;
    bool auto_token = false;

    ChangeSetGoldRouteEvent(std::uint32_t route_id_, bool auto_token_);
};

}  // namespace game::events::autotrade
