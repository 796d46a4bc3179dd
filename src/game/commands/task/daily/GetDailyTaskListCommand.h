#pragma once
// "tasks/daily": with "tasks" in the reply, the daily counters, prices, button flags and list.
#include "game/events/task/daily/GetDailyTaskListEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::task::daily {

class GetDailyTaskListCommand : public mvc::commands::RequestCommand<events::task::daily::GetDailyTaskListEvent, game::common::ServiceList::GET_DAILY_TASK> {
public:
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::task::daily
