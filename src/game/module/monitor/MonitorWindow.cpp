/*
 * Assembles the monitor window from four tabs over two tab classes. The constructor only sets the
 * title and window name; onCreated makes the tabs and registers each under the panel name by which
 * it is opened.
 */
#include "game/module/monitor/MonitorWindow.h"

#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/module/monitor/MonitorTabs.h"

namespace game::module::monitor {

RT_DEFINE_CLASS(MonitorWindow, "game.module.monitor.MonitorWindow") { c.implements<IMonitorWindow>(); }

MonitorWindow::MonitorWindow(Token) : TabWindow(u"监视器", u"", common::WindowName::MONITOR_WINDOW) {}

// The flag means failed for NetTab but received for SocketTab, so the true and false arguments are
// not parallel across the two pairs.
void MonitorWindow::onCreated(Token) {
    _netTab = rt::make<NetTab>(false);
    _errorTab = rt::make<NetTab>(true);
    _socketReceiveTab = rt::make<SocketTab>(true);
    _socketErrorTab = rt::make<SocketTab>(false);
    // Each tab names its own list: its caption and information text.
    using common::lang;
    addPanel(_netTab, common::WindowName::NET_TAB, lang(u"201340"), lang(u"201341"), true);
    addPanel(_errorTab, common::WindowName::ERROR_TAB, lang(u"201342"), lang(u"201343"), true);
    addPanel(_socketReceiveTab, common::WindowName::SOCKET_RECEIVE_TAB, lang(u"201344"), lang(u"201345"), true);
    addPanel(_socketErrorTab, common::WindowName::SOCKET_ERROR_TAB, lang(u"201346"), lang(u"201347"), true);
}

// Runs the close button's handler with a null event, so both ways of closing share one path.
void MonitorWindow::onClose(rt::Event&) { click_closeBtn(nullptr); }

}  // namespace game::module::monitor
