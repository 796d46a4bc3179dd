#pragma once
// The module's opener as its callers reach it (its row: InnOpener.cpp).
#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::inn {

// Opens the inn window on that tab (toggling: the opener of the tab shown closes the window).
void showInn(const rt::String& panelName = u"partnerTab");

}  // namespace game::module::inn
