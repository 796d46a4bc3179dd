/*
 * Turns one source object into the condition of a skill's next study. Plain members are copied by
 * name, while the prerequisite is built separately by SkillPrefixVO, because the source calls it
 * "skill" and the field has another name.
 */
#include "game/vo/skills/SkillCondition.h"

#include "game/vo/VOUtil.h"
#include "game/vo/skills/SkillPrefixVO.h"
#include "rt/DynObject.h"

namespace game::vo::skills {

RT_DEFINE_CLASS(SkillCondition, "game.vo.skills.SkillCondition") {
    c.var(u"coins", &SkillCondition::coins)
        .var(u"require_coins", &SkillCondition::require_coins)
        .var(u"military", &SkillCondition::military)
        .var(u"require_military", &SkillCondition::require_military)
        .var(u"role_level", &SkillCondition::role_level)
        .var(u"require_role_level", &SkillCondition::require_role_level)
        .var(u"cooldown", &SkillCondition::cooldown)
        .var(u"skillPrefixVO", &SkillCondition::skillPrefixVO)
        .constructible();
}

rt::Ref<SkillCondition> SkillCondition::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<SkillCondition>();
    VOUtil::copyRow(*vo, object, {u"skillPrefixVO"});
    rt::Value skill = VOUtil::member(object, u"skill");
    // A missing, null or non-object "skill" leaves the ref null, so a reader has to test it before
    // use.
    if (skill.is<rt::DynObject>()) vo->skillPrefixVO = SkillPrefixVO::getInstanceByObject(skill);
    return vo;
}

}  // namespace game::vo::skills
