#pragma once
// "shipyard/reform_info": the reply's "ship" replaces the ship of its key in the main model and
// becomes the selected ship (MainModelLocator::updataShip).
#include "game/events/shipyard/reform/GetReformInfoEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::shipyard::reform {

class GetReformInfoCommand
    : public mvc::commands::RequestCommand<events::shipyard::reform::GetReformInfoEvent, game::common::ServiceList::GET_REFORM_INFO> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::shipyard::reform
