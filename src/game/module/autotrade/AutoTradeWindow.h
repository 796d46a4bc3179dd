#pragma once
// The automatic trade route window: so far the module its opener loads and shows on a tab, keeping what it is
// handed; its tabs and views come with its feature.
//
//   auto m = AutoTradeWindow::instance();   // made on first access, kept for the run

#include "game/module/SingleWindow.h"
#include "game/module/autotrade/IAutoTradeWindow.h"
#include "rt/Singleton.h"

namespace game::module::autotrade {

class AutoTradeWindow : public SingleWindow, public IAutoTradeWindow, public rt::Singleton<AutoTradeWindow> {
    RT_CLASS(AutoTradeWindow, SingleWindow)
public:
    explicit AutoTradeWindow(Token);
    ~AutoTradeWindow() override;
    static rt::Ref<AutoTradeWindow> instance() { return getInstance(); }
};

}  // namespace game::module::autotrade
