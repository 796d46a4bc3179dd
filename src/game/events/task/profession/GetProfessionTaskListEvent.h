#pragma once
// Asks for the profession tasks and the current profession ("tasks/profession"). On Constants::MN_TASK.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::task::profession {

class GetProfessionTaskListEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetProfessionTaskListEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getProfessionTaskListEvent";

    GetProfessionTaskListEvent();
};

}  // namespace game::events::task::profession
