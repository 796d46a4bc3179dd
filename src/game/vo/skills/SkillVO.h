#pragma once
// A skill, keyed by its id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::skills {

class SkillVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(SkillVO, rt::Object)
public:
    std::uint32_t skill_id = 0;

    rt::Value hashMapKey() const override;
    // A new SkillVO from one source row (members copied by name).
    static rt::Ref<SkillVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::skills
