#pragma once
// Sells one of the player's ships (dispatched on "main").
#include "game/mvc/control/MvcEvent.h"


namespace game::events::shipyard::shipbuilding {

class ShipSellEvent : public mvc::control::MvcEvent {
    RT_CLASS(ShipSellEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"ShipSellEvent";
    rt::String role_ship_id = rt::String::empty();

    explicit ShipSellEvent(const rt::String& roleShipId);
};

}  // namespace game::events::shipyard::shipbuilding
