#include "game/vo/skills/SkillCondition.h"

#include "game/vo/VOUtil.h"

namespace game::vo::skills {

RT_DEFINE_CLASS(SkillCondition, "game.vo.skills.SkillCondition") {
    c.var(u"require_role_level", &SkillCondition::require_role_level)
        .var(u"require_coins", &SkillCondition::require_coins)
        .var(u"require_military", &SkillCondition::require_military)
        .var(u"cooldown", &SkillCondition::cooldown)
        .constructible();
}

rt::Ref<SkillCondition> SkillCondition::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<SkillCondition>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::skills
