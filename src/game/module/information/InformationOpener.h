#pragma once
// The module's opener as its callers reach it (its row: InformationOpener.cpp).
#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::information {

// Opens the information window on that tab (the mail's recipient name, when one is given).
void showInformation(const rt::String& panelName = u"reportTab", const rt::String& name = u"");

}  // namespace game::module::information
