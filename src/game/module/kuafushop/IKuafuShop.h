#pragma once
// The cross-server champion shop window as the UI manager keeps it (its opener fills the field on first opening).
#include <cstdint>

#include "game/module/IWindow.h"

namespace game::module::kuafushop {

class IKuafuShop : public virtual IWindow {
    RT_INTERFACE(IKuafuShop, IWindow)
public:
    // The player's champion points, as the shop's requests answer them.
    virtual void setChampionPoint(std::int32_t value) = 0;
};

}  // namespace game::module::kuafushop
