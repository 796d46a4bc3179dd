#pragma once
// "tasks/cancel": the reply's "tasks" become the daily list.
#include "game/events/task/daily/CancelDailyTaskEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::task::daily {

class CancelDailyTaskCommand : public mvc::commands::RequestCommand<events::task::daily::CancelDailyTaskEvent, game::common::ServiceList::CANCEL_TASK> {
public:
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::task::daily
