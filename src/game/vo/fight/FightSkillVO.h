#pragma once
// The animation of one battle skill, read from a "skillsSource" element of the fight layout.
#include <cstdint>

#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::fight {

class FightSkillVO : public rt::Object {
    RT_CLASS(FightSkillVO, rt::Object)
public:
    // Every field from the attribute of its name ("w" and "h" for the size); a missing
    // attribute gives the empty text or 0. A null element leaves every field empty.
    explicit FightSkillVO(const rt::Ref<rt::XML>& xml);

    std::uint32_t type = 0;
    std::uint32_t sourceType = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::int32_t leftX = 0;
    std::int32_t leftY = 0;
    rt::String tip = u"";
    // The source name: the key of the animation in the skill table.
    rt::String name = u"";
    rt::String source = u"";

    // "fight.skill." followed by name: the symbol class of the skill's effect clip.
    rt::String className() const { return rt::String(u"fight.skill.") + name; }
};

}  // namespace game::vo::fight
