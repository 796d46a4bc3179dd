#pragma once
// "tasks/accept": with "tasks", the list the event's taskType names ("main", "daily", "profs"; none for another type), and the daily list is refreshed after the next daily task is done.
#include "game/events/task/daily/AcceptDailyTaskEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::task::daily {

class AcceptDailyTaskCommand : public mvc::commands::RequestCommand<events::task::daily::AcceptDailyTaskEvent, game::common::ServiceList::ACCEPT_TASK> {
public:
    void execute(mvc::control::MvcEvent& event) override;

    rt::String taskType = rt::String::empty();

protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::task::daily
