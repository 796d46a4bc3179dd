#pragma once
// The shipyard window as the UI manager keeps it (its opener fills the field on first opening).
#include "rt/Reflection.h"

namespace game::module::shipyard {

class IShipyard {
    RT_INTERFACE(IShipyard)
public:
    virtual ~IShipyard() = default;
};

}  // namespace game::module::shipyard
