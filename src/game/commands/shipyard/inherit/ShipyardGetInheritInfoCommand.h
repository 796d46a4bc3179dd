#pragma once
// "shipyard/inherit_info": the reply reaches the models only through the common state update.
#include "game/events/shipyard/inherit/ShipyardGetInheritInfoEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::shipyard::inherit {

class ShipyardGetInheritInfoCommand
    : public mvc::commands::RequestCommand<events::shipyard::inherit::ShipyardGetInheritInfoEvent, game::common::ServiceList::SHIPYARD_INHERIT_INFO> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::shipyard::inherit
