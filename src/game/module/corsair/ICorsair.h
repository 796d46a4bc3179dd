#pragma once
// The corsair scene as the UI manager keeps it (its opener fills the field on first opening).
#include "rt/Reflection.h"

namespace game::module::corsair {

class ICorsair {
    RT_INTERFACE(ICorsair)
public:
    virtual ~ICorsair() = default;
};

}  // namespace game::module::corsair
