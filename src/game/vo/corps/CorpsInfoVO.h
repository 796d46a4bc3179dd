#pragma once
// The player's own state in the guild battle: fort, sailors left and at full strength, damage
// done, side and attack cool-down. The figures stay not-a-number until a reply brings them.
#include "rt/Reflection.h"
#include <cstdint>
#include <limits>

namespace game::vo::corps {

class CorpsInfoVO : public rt::Object {
    RT_CLASS(CorpsInfoVO, rt::Object)
public:
    static constexpr const char16_t* ATTACK = u"ATTACK";
    static constexpr const char16_t* DEFENCE = u"DEFENCE";

    std::uint32_t fort_id = 0;
    double left_sailors = std::numeric_limits<double>::quiet_NaN();
    double total_sailors = std::numeric_limits<double>::quiet_NaN();
    double bloods = std::numeric_limits<double>::quiet_NaN();
    // ATTACK or DEFENCE.
    rt::String corps_type = rt::String::empty();
    std::uint32_t attack_cd = 0;
    // A new record from one decoded reply object: each member set only when the object has
    // that key (whatever its value).
    static rt::Ref<CorpsInfoVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::corps
