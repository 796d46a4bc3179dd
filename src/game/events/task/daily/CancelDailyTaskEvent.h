#pragma once
// Gives a daily task up ("tasks/cancel"). On Constants::MN_TASK.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::task::daily {

class CancelDailyTaskEvent : public mvc::control::MvcEvent {
    RT_CLASS(CancelDailyTaskEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"cancelDailyTaskEvent";

    rt::String role_task_id = rt::String::empty();

    explicit CancelDailyTaskEvent(const rt::String& role_task_id = rt::String::empty());
};

}  // namespace game::events::task::daily
