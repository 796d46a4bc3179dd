#pragma once
// The module's opener as its callers reach it (its row: MainCityOpener.cpp).
#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::mainCity {

// Shows the main city (nothing while it is shown).
void showMainCity();

}  // namespace game::module::mainCity
