#pragma once
// "shipyard/ship_sell" with role_ship_id. The reply's ship leaves the player's ships (a new
// map, so every observer sees the change); the ship that followed it becomes the selection
// (null when it was the last, when it was the only one, or when no ship matched); the guide
// funnel hears where the sale started ("1" the chat's user menu, "2" the ship detail tab).
#include "game/events/shipyard/shipbuilding/ShipSellEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::shipyard {

class ShipSellCommand : public mvc::commands::RequestCommand<events::shipyard::shipbuilding::ShipSellEvent,
                                                             game::common::ServiceList::SHIP_SELL> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::shipyard
