#pragma once
// The priests and the drawn blessings ("church/get_bless").
// Dispatched on Constants::MN_CHURCH; its type is its class name.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::church {

class GetBlessUiEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetBlessUiEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"GetBlessUiEvent";

    GetBlessUiEvent();
};

}  // namespace game::events::church
