#pragma once
// The request for the formations, the current formation and the ship briefs: "fleet/formation".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::fleet {

class FormationEvent : public mvc::control::MvcEvent {
    RT_CLASS(FormationEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"formationEvent";

    FormationEvent();
};

}  // namespace game::events::fleet
