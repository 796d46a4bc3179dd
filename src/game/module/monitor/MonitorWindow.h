#pragma once
// The developer window over the request monitor's four lists, one tab each: completed requests
// ("netTab"), failed requests ("errorTab"), received system messages ("socketReceiveTab") and
// socket events ("socketErrorTab"). One window for the run (an rt::Singleton, built in
// onCreated), made at startup; the window manager opens it on a tab.
#include "game/module/TabWindow.h"
#include "game/module/monitor/IMonitorWindow.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::module::monitor {

class NetTab;
class SocketTab;

class MonitorWindow : public TabWindow, public IMonitorWindow, public rt::Singleton<MonitorWindow> {
    RT_CLASS(MonitorWindow, TabWindow)
public:
    explicit MonitorWindow(Token);
    void onCreated(Token);

    // Closes the window as its close button does.
    void onClose(rt::Event& e);

    const rt::Ref<NetTab>& netTab() const { return _netTab; }
    const rt::Ref<NetTab>& errorTab() const { return _errorTab; }
    const rt::Ref<SocketTab>& socketReceiveTab() const { return _socketReceiveTab; }
    const rt::Ref<SocketTab>& socketErrorTab() const { return _socketErrorTab; }

private:
    rt::Ref<NetTab> _netTab, _errorTab;
    rt::Ref<SocketTab> _socketErrorTab, _socketReceiveTab;
};

}  // namespace game::module::monitor
