#pragma once
// The request monitor's window, as the window manager holds it.
#include "game/module/IWindow.h"

namespace game::module::monitor {

class IMonitorWindow : public virtual IWindow {
    RT_INTERFACE(IMonitorWindow, IWindow)
};

}  // namespace game::module::monitor
