#pragma once
// The church window (blessings) as the UI manager keeps it (its opener fills the field on first opening).
#include "rt/Reflection.h"

namespace game::module::church {

class IChurch {
    RT_INTERFACE(IChurch)
public:
    virtual ~IChurch() = default;
};

}  // namespace game::module::church
