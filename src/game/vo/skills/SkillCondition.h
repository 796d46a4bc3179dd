#pragma once
// What the next study of a skill needs: the role level, the coins and military points it costs
// (0 when not required), the study time as shown, and the prerequisite skill (null without
// one). coins, military and role_level are the role's values as the server saw them; the views
// compare with the role's own.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::skills {

class SkillPrefixVO;

class SkillCondition : public rt::Object {
    RT_CLASS(SkillCondition, rt::Object)
public:
    std::uint32_t coins = 0;
    std::uint32_t require_coins = 0;
    std::uint32_t military = 0;
    std::uint32_t require_military = 0;
    std::uint32_t role_level = 0;
    std::uint32_t require_role_level = 0;
    rt::String cooldown = rt::String::empty();
    // The source's "skill" object; null without one.
    rt::Ref<SkillPrefixVO> skillPrefixVO;

    // A new SkillCondition from one source object (members copied by name).
    static rt::Ref<SkillCondition> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::skills
