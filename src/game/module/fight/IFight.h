#pragma once
// The battle window as the UI manager hands it out (IUIManager::iFight).
#include "rt/Reflection.h"

namespace game::module::fight {

class IFight {
    RT_INTERFACE(IFight)
public:
    virtual ~IFight() = default;

    // The opener asked for the battle's result to be shown as tips.
    virtual bool isTipResult() const = 0;
};

}  // namespace game::module::fight
