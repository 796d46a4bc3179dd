#pragma once
// What the dock offers (supplies, their coin price and the two supply skills): "dock/supply_dialog".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::dock {

class GetDockSupplyEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetDockSupplyEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getDockSupplyEvent";

    GetDockSupplyEvent();
};

}  // namespace game::events::dock
