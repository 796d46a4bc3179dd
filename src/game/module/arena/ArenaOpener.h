#pragma once
// The module's opener as its callers reach it (its row: ArenaOpener.cpp).
#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::arena {

// Opens the arena window on that tab (toggling: the opener of the tab shown closes the window).
void showArena(const rt::String& panelName = u"arenaTab");

}  // namespace game::module::arena
