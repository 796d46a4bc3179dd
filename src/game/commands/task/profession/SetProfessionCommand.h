#pragma once
// "tasks/set_profession": the profession list, the current profession (read as its record,
// common::PROFESSION: one that is none is refused with one failure logged, and the held one
// stays) and the two flags.
#include "game/events/task/profession/SetProfessionEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::task::profession {

class SetProfessionCommand : public mvc::commands::RequestCommand<events::task::profession::SetProfessionEvent, game::common::ServiceList::SET_PROFESSION> {
public:
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::task::profession
