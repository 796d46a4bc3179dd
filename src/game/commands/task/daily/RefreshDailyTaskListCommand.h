#pragma once
// "tasks/daily_refresh": with "tasks", the daily list, prices and counters; the button flags stay.
#include "game/events/task/daily/RefreshDailyTaskListEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::task::daily {

class RefreshDailyTaskListCommand : public mvc::commands::RequestCommand<events::task::daily::RefreshDailyTaskListEvent, game::common::ServiceList::DAILY_REFRESH> {
public:
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::task::daily
