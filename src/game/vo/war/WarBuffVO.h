#pragma once
// The war buff of a harbour war.
#include "rt/Reflection.h"
#include <cstdint>
#include <limits>

namespace game::vo::war {

class WarBuffVO : public rt::Object {
    RT_CLASS(WarBuffVO, rt::Object)
public:
    std::uint32_t level = 0;
    double effect_value = std::numeric_limits<double>::quiet_NaN();
    // A new record from one decoded reply object (same-named members copied).
    static rt::Ref<WarBuffVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::war
