#pragma once
// Leaves the uncharted sea ("uncharted/exit", no parameter object); on Constants::MN_UNCHARTED.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::uncharted {

class GetUnchartedExitEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetUnchartedExitEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getUnchartedExitEvent";

    GetUnchartedExitEvent();
};

}  // namespace game::events::uncharted
