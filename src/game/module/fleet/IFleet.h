#pragma once
// The fleet window as the UI manager keeps it (its opener fills the field on first opening).
#include "rt/Reflection.h"

namespace game::module::fleet {

class IFleet {
    RT_INTERFACE(IFleet)
public:
    virtual ~IFleet() = default;
};

}  // namespace game::module::fleet
