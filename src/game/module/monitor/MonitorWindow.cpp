#include "game/module/monitor/MonitorWindow.h"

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
    // Each tab names its own list, in the developer's words of the window's title and links.
    addPanel(_netTab, common::WindowName::NET_TAB, u"HTTP请求", u"已完成的HTTP请求", true);
    addPanel(_errorTab, common::WindowName::ERROR_TAB, u"请求失败", u"网络中失败的HTTP请求", true);
    addPanel(_socketReceiveTab, common::WindowName::SOCKET_RECEIVE_TAB, u"系统消息", u"Socket收到的系统消息", true);
    addPanel(_socketErrorTab, common::WindowName::SOCKET_ERROR_TAB, u"Socket事件", u"Socket的连接、请求与返回", true);
}

void MonitorWindow::onClose(rt::Event&) { click_closeBtn(nullptr); }

}  // namespace game::module::monitor
