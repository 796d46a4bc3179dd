#pragma once
// The exchange window as the UI manager and the new-player guide reach it: the stage points of
// the trading tab's one-click purchase and sell buttons (the guide's exchange step points there).
#include "game/module/IWindow.h"
#include "rt/Forward.h"

namespace game::module::exchange {

class IExchange : public virtual IWindow {
    RT_INTERFACE(IExchange, IWindow)
public:
    virtual rt::Ref<rt::Point> getAutoSellBtnPoint() = 0;
    virtual rt::Ref<rt::Point> getAutoPurchaseBtnPoint() = 0;
};

}  // namespace game::module::exchange
