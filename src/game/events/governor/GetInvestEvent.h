#pragma once
// Reads the current harbour's investment data ("governor/get_invest", no parameters).
// Dispatched on Constants::MN_GOVERNOR.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::governor {

class GetInvestEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetInvestEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"GetInvestEvent";

    GetInvestEvent();
};

}  // namespace game::events::governor
