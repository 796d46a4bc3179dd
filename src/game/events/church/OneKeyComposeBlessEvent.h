#pragma once
// Merges all warehouse blessings ("items/integrate_all_blessings").
// Dispatched on Constants::MN_CHURCH; its type is its class name.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::church {

class OneKeyComposeBlessEvent : public mvc::control::MvcEvent {
    RT_CLASS(OneKeyComposeBlessEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"OneKeyComposeBlessEvent";

    OneKeyComposeBlessEvent();
};

}  // namespace game::events::church
