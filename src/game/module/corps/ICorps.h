#pragma once
// The guild-battle scene as the UI manager holds it. So far only what the return to it reads.
#include "rt/Reflection.h"

namespace game::module::corps {

class ICorps {
    RT_INTERFACE(ICorps)
public:
    virtual ~ICorps() = default;

    // The scene shows its inner view.
    virtual bool getInner() const = 0;
};

}  // namespace game::module::corps
