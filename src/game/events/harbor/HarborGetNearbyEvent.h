#pragma once
// The request for the other players' ships in the current harbour: "harbor/get_nearby" with
// no parameters, dispatched on "main" by the home harbour screen.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::harbor {

class HarborGetNearbyEvent : public mvc::control::MvcEvent {
    RT_CLASS(HarborGetNearbyEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"HarborGetNearbyEvent";

    HarborGetNearbyEvent();
};

}  // namespace game::events::harbor
