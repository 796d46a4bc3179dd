#pragma once
// The module's opener as its callers reach it (its row: ItemOpener.cpp).
#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::item {

// Opens the item window on that tab (toggling unless isOpenOrCloseWindow is false).
void showItem(const rt::String& panelName = u"strengthenTab", const rt::String& item_id = u"", bool isOpenOrCloseWindow = true);

}  // namespace game::module::item
