#pragma once
// Asks for the refit state (no view sends it).
#include "game/mvc/control/MvcEvent.h"

namespace game::events::shipyard::reform {

class GetReformEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetReformEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"GetReformEvent";


    GetReformEvent();
};

}  // namespace game::events::shipyard::reform
