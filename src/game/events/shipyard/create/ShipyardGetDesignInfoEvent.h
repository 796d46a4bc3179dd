#pragma once
// Asks for the construction catalogue: the owned designs and stuffs.
#include "game/mvc/control/MvcEvent.h"
#include "rt/Array.h"

namespace game::events::shipyard::create {

class ShipyardGetDesignInfoEvent : public mvc::control::MvcEvent {
    RT_CLASS(ShipyardGetDesignInfoEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"shipyardGetDesignInfoEvent";

    ShipyardGetDesignInfoEvent();
};

}  // namespace game::events::shipyard::create
