#pragma once
// Accepts a task ("tasks/accept"); taskType names the list the reply replaces ("main", "daily" or "profs") and is not
// sent. On Constants::MN_TASK.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::task::daily {

class AcceptDailyTaskEvent : public mvc::control::MvcEvent {
    RT_CLASS(AcceptDailyTaskEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"acceptDailyTaskEvent";

    rt::String role_task_id = rt::String::empty();
    rt::String taskType = rt::String::empty();
    bool cancel_old = false;

    explicit AcceptDailyTaskEvent(const rt::String& role_task_id = rt::String::empty(),
                                  const rt::String& taskType = rt::String::empty(), bool cancel_old = false);
};

}  // namespace game::events::task::daily
