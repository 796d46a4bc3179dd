#pragma once
// The module's opener as its callers reach it (its row: AssistentOpener.cpp).
#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::assistent {

// Opens the assistant window on that tab (with the activity category when one is given).
void showAssistent(const rt::String& panelName = u"assistentTab", const rt::String& category = u"");

}  // namespace game::module::assistent
