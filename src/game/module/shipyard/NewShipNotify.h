#pragma once
// The new-ship notice as the reply handling reaches it, without the notice's class (defined in
// NewShipNotify.cpp).
#include "game/vo/Forward.h"
#include "rt/Object.h"

namespace game::module::shipyard {

// Shows the notice of a ship just bought (ShowNewShipNotifyPanel::showNewShipPanel).
void showNewShipNotify(const rt::Ref<vo::shipyard::ShipSimpleVO>& ship);

}  // namespace game::module::shipyard
