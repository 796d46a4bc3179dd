#pragma once
// The module's opener as its callers reach it (its row: GovernorOpener.cpp).
#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::governor {

// Opens the governor window on that tab (toggling: the opener of the tab shown closes the window).
void showGovernor(const rt::String& panelName = u"peeragesTab");

}  // namespace game::module::governor
