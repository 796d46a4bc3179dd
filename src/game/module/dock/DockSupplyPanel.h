#pragma once
// The dock supply panel. So far its opener, which records each call with its value in
// showPanelCalls(); the panel comes with the dock.
#include <vector>

#include "rt/Value.h"

namespace game::module::dock {

class DockSupplyPanel {
public:
    DockSupplyPanel() = delete;

    static void showPanel(const rt::Value& value = rt::null);
    // Each value showPanel was given, as its text; emptied by every registry reset.
    static std::vector<rt::String>& showPanelCalls();
};

}  // namespace game::module::dock
