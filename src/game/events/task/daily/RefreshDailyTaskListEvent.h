#pragma once
// Refreshes the daily task list ("tasks/daily_refresh"): get_top true for the to-top refresh. On Constants::MN_TASK.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::task::daily {

class RefreshDailyTaskListEvent : public mvc::control::MvcEvent {
    RT_CLASS(RefreshDailyTaskListEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"refreshDailyTaskListEvent";

    bool get_top = false;

    explicit RefreshDailyTaskListEvent(bool get_top = false);
};

}  // namespace game::events::task::daily
