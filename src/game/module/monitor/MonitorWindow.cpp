#include "game/module/monitor/MonitorWindow.h"

#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/module/monitor/MonitorTabs.h"

namespace game::module::monitor {

RT_DEFINE_CLASS(MonitorWindow, "game.module.monitor.MonitorWindow") { c.implements<IMonitorWindow>(); }

MonitorWindow::MonitorWindow(Token) : TabWindow(u"监视器", u"", common::WindowName::MONITOR_WINDOW) {}

void MonitorWindow::onCreated(Token) {
    _netTab = rt::make<NetTab>(false);
    _errorTab = rt::make<NetTab>(true);
    _socketReceiveTab = rt::make<SocketTab>(true);
    _socketErrorTab = rt::make<SocketTab>(false);
    const rt::String label = common::lang(u"201302");
    const rt::String info = common::lang(u"201301");
    addPanel(_netTab, common::WindowName::NET_TAB, label, info, true);
    addPanel(_errorTab, common::WindowName::ERROR_TAB, label, info, true);
    addPanel(_socketReceiveTab, common::WindowName::SOCKET_RECEIVE_TAB, label, info, true);
    addPanel(_socketErrorTab, common::WindowName::SOCKET_ERROR_TAB, label, info, true);
}

void MonitorWindow::onClose(rt::Event&) { click_closeBtn(nullptr); }

}  // namespace game::module::monitor
