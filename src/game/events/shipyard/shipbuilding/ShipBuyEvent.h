#pragma once
// Buys the market ship of a design.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"


namespace game::events::shipyard::shipbuilding {

class ShipBuyEvent : public mvc::control::MvcEvent {
    RT_CLASS(ShipBuyEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"shipBuyEvent";
    // The design id of the market ship (also the event's data).
    std::uint32_t shipID = 0;

    explicit ShipBuyEvent(std::uint32_t shipId);
};

}  // namespace game::events::shipyard::shipbuilding
