/*
 * Registers the monitor window's interface under its class name, with no members.
 */
#include "game/module/monitor/IMonitorWindow.h"

namespace game::module::monitor {

RT_DEFINE_CLASS(IMonitorWindow, "game.module.monitor.IMonitorWindow") {}

}  // namespace game::module::monitor
