#pragma once
// The skills window as the UI manager keeps it (its opener fills the field on first opening).
#include "rt/Reflection.h"

namespace game::vo::skills {
class SkillVO;
}

namespace game::module::skills {

class ISkills {
    RT_INTERFACE(ISkills)
public:
    virtual ~ISkills() = default;

    // Selects that skill (none for null) on the tab of that name.
    virtual void initSkillVO(const rt::Ref<vo::skills::SkillVO>& skillVO, const rt::String& tabName) = 0;
};

}  // namespace game::module::skills
