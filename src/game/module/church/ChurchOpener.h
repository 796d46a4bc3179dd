#pragma once
// The module's opener as its callers reach it (its row: ChurchOpener.cpp).
#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::church {

// Opens the church window on that tab (toggling: the opener of the tab shown closes the window).
void showChurch(const rt::String& panelName = u"reliefTab");

}  // namespace game::module::church
