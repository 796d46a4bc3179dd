#pragma once
// The player's own state in the guild battle: fort, sailors left and at full strength, damage
// done, side and attack cool-down. A figure the reply does not bring stays 0, so a side without
// "bloods" is outscored by any later damage and one without "left_sailors" counts as sunk.
#include "rt/Reflection.h"
#include <cstdint>

namespace game::vo::corps {

class CorpsInfoVO : public rt::Object {
    RT_CLASS(CorpsInfoVO, rt::Object)
public:
    static constexpr const char16_t* ATTACK = u"ATTACK";
    static constexpr const char16_t* DEFENCE = u"DEFENCE";

    std::uint32_t fort_id = 0;
    double left_sailors = 0;
    double total_sailors = 0;
    double bloods = 0;
    // ATTACK or DEFENCE.
    rt::String corps_type = rt::String::empty();
    std::uint32_t attack_cd = 0;
    // A new record from one decoded reply object: each member set only when the object has
    // that key (whatever its value).
    static rt::Ref<CorpsInfoVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::corps
