#pragma once
// Asks for the daily task list again. Dispatched on "main".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::task::daily {

class GetDailyTaskListEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetDailyTaskListEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getDailyTaskListEvent";

    GetDailyTaskListEvent();
};

}  // namespace game::events::task::daily
