#pragma once
// Asks for the ship market's offers.
#include "game/mvc/control/MvcEvent.h"


namespace game::events::shipyard::shipbuilding {

class ShipsEvent : public mvc::control::MvcEvent {
    RT_CLASS(ShipsEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"shipsEvent";

    ShipsEvent();
};

}  // namespace game::events::shipyard::shipbuilding
