#pragma once
// The cross-server champion shop window as the UI manager keeps it (its opener fills the field on first opening).
#include <cstdint>

#include "rt/Reflection.h"

namespace game::module::kuafushop {

class IKuafuShop {
    RT_INTERFACE(IKuafuShop)
public:
    virtual ~IKuafuShop() = default;
    // The player's champion points, as the shop's requests answer them.
    virtual void setChampionPoint(std::int32_t value) = 0;
};

}  // namespace game::module::kuafushop
