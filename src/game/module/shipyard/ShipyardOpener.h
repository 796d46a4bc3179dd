#pragma once
// The module's opener as its callers reach it (its row: ShipyardOpener.cpp).
#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::shipyard {

// Opens the shipyard window on that tab (toggling: the opener of the tab shown closes the window).
void showShipyard(const rt::String& panelName = u"shipBuildingTab");

}  // namespace game::module::shipyard
