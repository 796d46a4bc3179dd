#pragma once
// The arena window as the UI manager keeps it (its opener fills the field on first opening).
#include "rt/Reflection.h"

namespace game::module::arena {

class IArena {
    RT_INTERFACE(IArena)
public:
    virtual ~IArena() = default;
};

}  // namespace game::module::arena
