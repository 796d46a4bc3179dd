#pragma once
// The prerequisite of a study: another skill (its name key and title) that must have reached
// require_level; is_accomplish is true once it has. Carried by the skills views, not shown.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::skills {

class SkillPrefixVO : public rt::Object {
    RT_CLASS(SkillPrefixVO, rt::Object)
public:
    rt::String name = rt::String::empty();
    rt::String title = rt::String::empty();
    std::uint32_t level = 0;
    std::uint32_t require_level = 0;
    rt::String introduction = rt::String::empty();
    bool is_accomplish = false;

    // A new SkillPrefixVO from one source object (members copied by name).
    static rt::Ref<SkillPrefixVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::skills
