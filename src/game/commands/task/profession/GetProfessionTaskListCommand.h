#pragma once
// "tasks/profession": the two profession flags, the profession list and the current profession
// (read as its record, common::PROFESSION: one that is none is refused with one failure logged,
// and the held one stays).
#include "game/events/task/profession/GetProfessionTaskListEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::task::profession {

class GetProfessionTaskListCommand : public mvc::commands::RequestCommand<events::task::profession::GetProfessionTaskListEvent, game::common::ServiceList::GET_PROFESSION_TASK> {
public:
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::task::profession
