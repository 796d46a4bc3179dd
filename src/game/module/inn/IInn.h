#pragma once
// The inn window as the UI manager keeps it (its opener fills the field on first opening).
#include "rt/Reflection.h"

namespace game::module::inn {

class IInn {
    RT_INTERFACE(IInn)
public:
    virtual ~IInn() = default;
};

}  // namespace game::module::inn
