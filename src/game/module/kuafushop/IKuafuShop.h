#pragma once
// The cross-server champion shop window as the UI manager keeps it (its opener fills the field on first opening).
#include "rt/Reflection.h"

namespace game::module::kuafushop {

class IKuafuShop {
    RT_INTERFACE(IKuafuShop)
public:
    virtual ~IKuafuShop() = default;
};

}  // namespace game::module::kuafushop
