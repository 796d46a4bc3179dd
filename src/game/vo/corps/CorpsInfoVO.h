#pragma once
// The player's own state in the guild battle: fort, attack cool-down, sailors left, damage done.
#include "rt/Reflection.h"
#include <cstdint>
#include <limits>

namespace game::vo::corps {

class CorpsInfoVO : public rt::Object {
    RT_CLASS(CorpsInfoVO, rt::Object)
public:
    std::uint32_t fort_id = 0;
    std::uint32_t attack_cd = 0;
    double left_sailors = std::numeric_limits<double>::quiet_NaN();
    double bloods = std::numeric_limits<double>::quiet_NaN();
    // A new record from one decoded reply object (same-named members copied).
    static rt::Ref<CorpsInfoVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::corps
