#pragma once
// The module's opener as its callers reach it (its row: FleetOpener.cpp).
#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::fleet {

// Opens the fleet window on that tab (toggling unless isOpenOrCloseWindow is false).
void showFleet(const rt::String& panelName = u"formationTab", bool isOpenOrCloseWindow = true);

}  // namespace game::module::fleet
