#pragma once
// What the next study of a skill needs: the role level, the coins or military points (0 when
// not required) and the study time as shown.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::skills {

class SkillCondition : public rt::Object {
    RT_CLASS(SkillCondition, rt::Object)
public:
    std::uint32_t require_role_level = 0;
    std::uint32_t require_coins = 0;
    std::uint32_t require_military = 0;
    rt::String cooldown = rt::String::empty();

    // A new SkillCondition from one source row (members copied by name).
    static rt::Ref<SkillCondition> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::skills
