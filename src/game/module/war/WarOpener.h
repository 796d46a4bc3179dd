#pragma once
// The module's opener as its callers reach it (its row: WarOpener.cpp).
#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::war {

// Shows the harbour war scene (nothing while it is shown).
void showWar();

}  // namespace game::module::war
