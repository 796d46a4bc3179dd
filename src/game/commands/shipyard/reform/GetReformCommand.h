#pragma once
// "shipyard/reform": no view sends it; the reply is not read.
#include "game/events/shipyard/reform/GetReformEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::shipyard::reform {

class GetReformCommand
    : public mvc::commands::RequestCommand<events::shipyard::reform::GetReformEvent, game::common::ServiceList::GET_REFORM> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::shipyard::reform
