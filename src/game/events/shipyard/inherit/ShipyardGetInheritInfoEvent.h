#pragma once
// Asks for the inheritance state each time the inheritance tab comes up.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::shipyard::inherit {

class ShipyardGetInheritInfoEvent : public mvc::control::MvcEvent {
    RT_CLASS(ShipyardGetInheritInfoEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"shipyardGetInheritInfoEvent";

    ShipyardGetInheritInfoEvent();
};

}  // namespace game::events::shipyard::inherit
