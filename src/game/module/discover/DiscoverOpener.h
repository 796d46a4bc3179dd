#pragma once
// The module's opener as its callers reach it (its row: DiscoverOpener.cpp).
#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::discover {

// Shows the discovery scene (showMap: on its map).
void showDiscover(bool showMap = false);

}  // namespace game::module::discover
