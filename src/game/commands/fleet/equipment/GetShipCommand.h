#pragma once
// "fleet/get_ship" (role_ship_id = the event's shipID): the reply's ship takes the place of its
// entry in the ship list (a ship not in the list is not added; an empty list becomes null) and is
// selected, with or without a list.
#include "game/events/fleet/equipment/GetShipEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::fleet::equipment {

class GetShipCommand
    : public mvc::commands::RequestCommand<events::fleet::equipment::GetShipEvent, game::common::ServiceList::GET_SHIP> {
protected:
    rt::Ref<rt::DynObject> params() override;
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::fleet::equipment
