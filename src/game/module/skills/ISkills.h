#pragma once
// The skills window as the guide and the UI manager reach it.
#include <cstdint>

#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::module::skills {

class ISkills {
    RT_INTERFACE(ISkills)
public:
    virtual ~ISkills() = default;

    // The stage point of the shown tab's item of that skill (its study button when it is the
    // shown skill); null when there is none.
    virtual rt::Ref<rt::Point> getItemPointById(std::uint32_t skillId) = 0;
    // The stage point of the shown tab's study button; null while it is hidden.
    virtual rt::Ref<rt::Point> getUpgradeBtnPoint() = 0;
    // The tab of that name shows that skill (a null skill changes nothing).
    virtual void selectSkill(const rt::Ref<vo::skills::SkillVO>& skillVO, const rt::String& tabName) = 0;
    // The same, called by the UI manager when it opens the window on a tab.
    virtual void initSkillVO(const rt::Ref<vo::skills::SkillVO>& skillVO, const rt::String& tabName) = 0;
};

}  // namespace game::module::skills
