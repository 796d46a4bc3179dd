#pragma once
// Loads the supplies: "dock/supplies" with auto_cd (the cool-down check's flag) and auto_token (always true).
#include "game/mvc/control/MvcEvent.h"

namespace game::events::dock {

class DockSupplyEvent : public mvc::control::MvcEvent {
    RT_CLASS(DockSupplyEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"dockSupplyEvent";

    bool auto_cd = false;
    bool auto_token = true;

    explicit DockSupplyEvent(bool autoCD);
};

}  // namespace game::events::dock
