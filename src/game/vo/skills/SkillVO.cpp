#include "game/vo/skills/SkillVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::skills {

RT_DEFINE_CLASS(SkillVO, "game.vo.skills.SkillVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"skill_id", &SkillVO::skill_id)
        .getter(u"hashMapKey", &SkillVO::hashMapKey)
        .constructible();
}

rt::Value SkillVO::hashMapKey() const {
    return rt::Value(skill_id);
}

rt::Ref<SkillVO> SkillVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<SkillVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::skills
