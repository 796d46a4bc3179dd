#pragma once
// What merging all warehouse blessings would give ("items/integrate_all_preview").
// Dispatched on Constants::MN_CHURCH; its type is its class name.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::church {

class IntegrateAllPreviewEvent : public mvc::control::MvcEvent {
    RT_CLASS(IntegrateAllPreviewEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"IntegrateAllPreviewEvent";

    IntegrateAllPreviewEvent();
};

}  // namespace game::events::church
