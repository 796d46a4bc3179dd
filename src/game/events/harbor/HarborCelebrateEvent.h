#pragma once
// The celebration of the current harbour: "harbor/celebrate" with no parameters, dispatched on
// "main" by the main city's firecracker. Its effects come with the reply's common keys.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::harbor {

class HarborCelebrateEvent : public mvc::control::MvcEvent {
    RT_CLASS(HarborCelebrateEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"harborCelebrateEvent";

    HarborCelebrateEvent();
};

}  // namespace game::events::harbor
