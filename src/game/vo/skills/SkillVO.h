#pragma once
// A skill, keyed by its id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::skills {

class SkillCondition;

class SkillVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(SkillVO, rt::Object)
public:
    std::uint32_t skill_id = 0;
    rt::String name = rt::String::empty();  // the icon's name
    rt::String title = rt::String::empty();
    rt::String introduction = rt::String::empty();
    std::uint32_t level = 0;
    // The condition of the next study (the source's "condition"; null without one).
    rt::Ref<SkillCondition> skillCondition;

    rt::Value hashMapKey() const override;
    // A new SkillVO from one source row (members copied by name).
    static rt::Ref<SkillVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::skills
