#include "game/vo/skills/SkillVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/skills/SkillCondition.h"
#include "rt/DynObject.h"

namespace game::vo::skills {

RT_DEFINE_CLASS(SkillVO, "game.vo.skills.SkillVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"skill_id", &SkillVO::skill_id)
        .var(u"name", &SkillVO::name)
        .var(u"title", &SkillVO::title)
        .var(u"introduction", &SkillVO::introduction)
        .var(u"level", &SkillVO::level)
        .var(u"skillCondition", &SkillVO::skillCondition)
        .getter(u"hashMapKey", &SkillVO::hashMapKey)
        .constructible();
}

rt::Value SkillVO::hashMapKey() const {
    return rt::Value(skill_id);
}

rt::Ref<SkillVO> SkillVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<SkillVO>();
    VOUtil::copyRow(*vo, object, {u"skillCondition"});
    rt::Value condition = VOUtil::member(object, u"condition");
    if (condition.is<rt::DynObject>()) vo->skillCondition = SkillCondition::getInstanceByObject(condition);
    return vo;
}

}  // namespace game::vo::skills
