#pragma once
// The automatic trade scene as the UI manager keeps it (its opener fills the field on first opening).
#include "rt/Reflection.h"

namespace game::module::autotrade {

class IAutoTrade {
    RT_INTERFACE(IAutoTrade)
public:
    virtual ~IAutoTrade() = default;
};

}  // namespace game::module::autotrade
