#pragma once
// The uncharted-waters exploration scene as the UI manager keeps it (its opener fills the field on first opening).
#include "rt/Reflection.h"

namespace game::module::uncharted {

class IUncharted {
    RT_INTERFACE(IUncharted)
public:
    virtual ~IUncharted() = default;
    // The scene's children take mouse input again.
    virtual void ClearUncharted() = 0;
};

}  // namespace game::module::uncharted
