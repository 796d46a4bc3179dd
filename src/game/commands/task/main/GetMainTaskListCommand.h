#pragma once
// "tasks/main": the reply's "tasks" become the main list.
#include "game/events/task/main/GetMainTaskListEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::task::main {

class GetMainTaskListCommand : public mvc::commands::RequestCommand<events::task::main::GetMainTaskListEvent, game::common::ServiceList::GET_MAIN_TASK_LIST> {
public:
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::task::main
