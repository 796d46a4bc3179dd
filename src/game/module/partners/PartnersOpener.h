#pragma once
// The module's opener as its callers reach it (its row: PartnersOpener.cpp).
#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::partners {

// Opens the partners window on that tab (toggling: the opener of the tab shown closes the window).
void showPartners(const rt::String& panelName = u"postTab");

}  // namespace game::module::partners
