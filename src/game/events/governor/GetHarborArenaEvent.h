#pragma once
// Reads the harbour arena ladder and rival ("governor/arena", no parameters).
// Dispatched on Constants::MN_GOVERNOR.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::governor {

class GetHarborArenaEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetHarborArenaEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"GetHarborArenaEvent";

    GetHarborArenaEvent();
};

}  // namespace game::events::governor
