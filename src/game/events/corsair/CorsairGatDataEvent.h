#pragma once
// Asks for the corsair data ("corsair/getdata"): routes, wanted list, enemies and buff. Dispatched on Constants::MN_CORSAIR by the sea map each time it is shown.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::corsair {

class CorsairGatDataEvent : public mvc::control::MvcEvent {
    RT_CLASS(CorsairGatDataEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"CorsairGatDataEvent";

    CorsairGatDataEvent();
};

}  // namespace game::events::corsair
