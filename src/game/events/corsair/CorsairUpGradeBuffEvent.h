#pragma once
// Raises the inspire buff by one level for gold ("corsair/upgrade_buff"). Dispatched on Constants::MN_CORSAIR.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::corsair {

class CorsairUpGradeBuffEvent : public mvc::control::MvcEvent {
    RT_CLASS(CorsairUpGradeBuffEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"CorsairUpGradeBuffEvent";

    CorsairUpGradeBuffEvent();
};

}  // namespace game::events::corsair
