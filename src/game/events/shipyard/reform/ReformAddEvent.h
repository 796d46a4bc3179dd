#pragma once
// Fits an empty cabin of a ship with a category ("SAILOR", "CARGO", "SUPPLY", "ARTILLERY").
#include "game/mvc/control/MvcEvent.h"

namespace game::events::shipyard::reform {

class ReformAddEvent : public mvc::control::MvcEvent {
    RT_CLASS(ReformAddEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"reformAddEvent";
    rt::String role_ship_id = rt::String::empty();
    rt::String category = rt::String::empty();

    ReformAddEvent(const rt::String& roleShipId, const rt::String& categoryMode);
};

}  // namespace game::events::shipyard::reform
