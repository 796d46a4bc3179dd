#pragma once
// The automatic trade route window as the UI manager keeps it (its opener fills the field on first opening).
#include "rt/Reflection.h"

namespace game::module::autotrade {

class IAutoTradeWindow {
    RT_INTERFACE(IAutoTradeWindow)
public:
    virtual ~IAutoTradeWindow() = default;
};

}  // namespace game::module::autotrade
