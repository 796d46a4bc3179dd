#pragma once
// The achievements window as the UI manager keeps it (its opener fills the field on first opening).
#include <cstdint>
#include "rt/Reflection.h"

namespace game::module::achievement {

class IAchievement {
    RT_INTERFACE(IAchievement)
public:
    virtual ~IAchievement() = default;

    // Hands a miracle id to the finding tab.
    virtual void miracle_id(std::uint32_t value) = 0;
};

}  // namespace game::module::achievement
