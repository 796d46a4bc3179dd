#pragma once
// The church window (blessings) as the UI manager keeps it (its opener fills the field on first
// opening); the new-player guide asks it where the first priest stands.
#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::module::church {

class IChurch {
    RT_INTERFACE(IChurch)
public:
    virtual ~IChurch() = default;
    // The stage point of the blessing tab's first priest, null while no priest shows.
    virtual rt::Ref<rt::Point> getBlessPoint() = 0;
};

}  // namespace game::module::church
