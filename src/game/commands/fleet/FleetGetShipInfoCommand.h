#pragma once
// "fleet/get_info": one ship's information. A successful reply's "ship" becomes the main
// model's selected ship, and a second value object of it goes to the chat's line being shown; a
// "ship" that is no ship record (commands::common::SHIP) is refused with one failure logged, and
// neither changes.
#include "game/events/fleet/FleetGetShipInfoEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::fleet {

class FleetGetShipInfoCommand
    : public mvc::commands::RequestCommand<events::fleet::FleetGetShipInfoEvent, game::common::ServiceList::FLEET_GET_INFO> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::fleet
