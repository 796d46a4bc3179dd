#pragma once
// The request monitor window's opener as its callers reach it (MonitorOpener.cpp).
#include "rt/String.h"

namespace game::module::monitor {

// The request monitor window on that tab (toggling), made on first use.
void showMonitor(const rt::String& panelName = u"netTab");

}  // namespace game::module::monitor
