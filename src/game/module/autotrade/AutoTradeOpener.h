#pragma once
// The module's opener as its callers reach it (its row: AutoTradeOpener.cpp).
#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::autotrade {

// The automatic trade: its scene (the route map), and its window on that tab, opened
// within the call (nothing to load).
void showAutoTrade();
void showAutoTradeWindow(const rt::String& panelName = u"autoTradeTab");

}  // namespace game::module::autotrade
