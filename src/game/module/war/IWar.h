#pragma once
// The harbour war scene as the UI manager keeps it (its opener fills the field on first opening).
#include "rt/Reflection.h"

namespace game::module::war {

class IWar {
    RT_INTERFACE(IWar)
public:
    virtual ~IWar() = default;
};

}  // namespace game::module::war
