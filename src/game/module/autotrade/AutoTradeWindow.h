#pragma once
// The automatic trade route window: a tabbed window (title "9200001", the NPC of AutoTrade.xml
// "npc") with one tab, the route tab (AutoTradeTab, "autoTradeTab"). Made once, with the route
// map; its reset forgets the harbour picked on the map (AutoTradeModelLocator::selectHaboar).
//
//   auto m = AutoTradeWindow::instance();   // made on first access, kept for the run

#include "game/module/TabWindow.h"
#include "game/module/autotrade/IAutoTradeWindow.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::module::autotrade {

class AutoTradeTab;

class AutoTradeWindow : public TabWindow, public IAutoTradeWindow, public rt::Singleton<AutoTradeWindow> {
    RT_CLASS(AutoTradeWindow, TabWindow)
public:
    explicit AutoTradeWindow(Token);
    void onCreated(Token);
    static rt::Ref<AutoTradeWindow> instance() { return getInstance(); }

    const rt::Ref<AutoTradeTab>& autoTradeTab() const { return _autoTradeTab; }
    // Closes the window as its close button does.
    void onClose(rt::Event& e);

protected:
    void reset() override;

private:
    rt::Ref<AutoTradeTab> _autoTradeTab;
};

}  // namespace game::module::autotrade
