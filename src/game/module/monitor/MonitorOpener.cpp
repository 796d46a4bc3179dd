// The request monitor window's opener: nothing to load, the window made on first use and
// kept by the UI manager.
#include "game/module/monitor/MonitorOpener.h"

#include "game/common/Common.h"
#include "game/common/UIManager.h"
#include "game/module/monitor/MonitorWindow.h"

namespace game::module::monitor {

void showMonitor(const rt::String& panelName) {
    auto m = rt::as<common::UIManager>(common::Common::ui());
    auto& slot = m->modules().monitor;
    if (!slot) {
        // The window class's one instance, made here on first use.
        slot = MonitorWindow::getInstance();
    }
    m->hideLoadBar();
    m->openOrCloseWindow(common::UIManager::WINDOW_TYPE, slot, panelName, true);
}

}  // namespace game::module::monitor
