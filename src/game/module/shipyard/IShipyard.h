#pragma once
// The shipyard window as the UI manager keeps it (its opener fills the field on first opening).
#include <cstdint>

#include "rt/Reflection.h"

namespace game::module::shipyard {

class IShipyard {
    RT_INTERFACE(IShipyard)
public:
    virtual ~IShipyard() = default;
    // Hands a purchase or construction result to the construction tab: 2 empties its list of
    // held stuffs after a construction, 1 after a stuff or weight purchase.
    virtual void dealWithTempStuffArray(std::int32_t type) = 0;
};

}  // namespace game::module::shipyard
