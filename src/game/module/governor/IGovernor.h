#pragma once
// The governor window as the UI manager keeps it (its opener fills the field on first opening).
#include "rt/Reflection.h"

namespace game::module::governor {

class IGovernor {
    RT_INTERFACE(IGovernor)
public:
    virtual ~IGovernor() = default;
};

}  // namespace game::module::governor
