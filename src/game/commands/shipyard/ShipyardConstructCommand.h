#pragma once
// "shipyard/construct" with role_item_id and stuffs (the role_item_id of each placed stuff, in
// slot order). The open or once-opened window's construction tab empties its held stuffs; the
// reply's "stuffs" and "designs" are stored as by the catalogue request.
#include "game/events/shipyard/create/ShipyardConstructEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::shipyard {

class ShipyardConstructCommand
    : public mvc::commands::RequestCommand<events::shipyard::create::ShipyardConstructEvent,
                                           game::common::ServiceList::SHIPYARD_CONSTRUCT> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::shipyard
