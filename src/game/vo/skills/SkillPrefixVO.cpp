/*
 * Registers the prerequisite's fields and fills a new one from a source object by name. The names
 * are the same in the source and here, so no member needs handling of its own after the copy.
 */
#include "game/vo/skills/SkillPrefixVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::skills {

RT_DEFINE_CLASS(SkillPrefixVO, "game.vo.skills.SkillPrefixVO") {
    c.var(u"name", &SkillPrefixVO::name)
        .var(u"title", &SkillPrefixVO::title)
        .var(u"level", &SkillPrefixVO::level)
        .var(u"require_level", &SkillPrefixVO::require_level)
        .var(u"introduction", &SkillPrefixVO::introduction)
        .var(u"is_accomplish", &SkillPrefixVO::is_accomplish)
        .constructible();
}

rt::Ref<SkillPrefixVO> SkillPrefixVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<SkillPrefixVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::skills
