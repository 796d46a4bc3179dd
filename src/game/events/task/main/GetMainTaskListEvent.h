#pragma once
// Asks for the main task list ("tasks/main"). Dispatched on Constants::MN_TASK.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::task::main {

class GetMainTaskListEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetMainTaskListEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getMainTaskListEvent";

    GetMainTaskListEvent();
};

}  // namespace game::events::task::main
