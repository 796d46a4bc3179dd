#pragma once
// The harbour war scene as the UI manager keeps it (its opener fills the field on first opening):
// the war requests redraw it from the war model through initData.
#include "rt/Reflection.h"

namespace game::module::war {

class IWar {
    RT_INTERFACE(IWar)
public:
    virtual ~IWar() = default;
    // Redraws the scene from the war model.
    virtual void initData() = 0;
};

}  // namespace game::module::war
