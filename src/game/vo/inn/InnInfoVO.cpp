/*
 * Holds the inn state that views bind to and derives two things from it or from a reply. The skill
 * getters look up the static record for the stored id and put the inn's level on a copy.
 * getRecruitPartnerHashMap turns a reply's candidate list into a map for the caller.
 */
#include "game/vo/inn/InnInfoVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/inn/BargirlVO.h"
#include "game/vo/inn/RecruitPartnerSimpleVO.h"
#include "game/vo/skills/SkillVO.h"
#include "rt/Array.h"

namespace game::vo::inn {

RT_DEFINE_CLASS(InnInfoVO, "game.vo.inn.InnInfoVO") {
    c.var(u"is_allow_free", &InnInfoVO::is_allow_free)
        .var(u"skill_id", &InnInfoVO::skill_id)
        .var(u"skill_level", &InnInfoVO::skill_level)
        .var(u"skill2_id", &InnInfoVO::skill2_id)
        .var(u"skill2_level", &InnInfoVO::skill2_level) GAME_REGISTER_BINDABLE(bargirl) GAME_REGISTER_BINDABLE(sailors)
            GAME_REGISTER_BINDABLE(coins) GAME_REGISTER_BINDABLE(golds) GAME_REGISTER_BINDABLE(recruitPartnerHashMap)
        .getter(u"skill1", &InnInfoVO::skill1)
        .getter(u"skill2", &InnInfoVO::skill2)
        .constructible();
}

InnInfoVO::InnInfoVO() = default;

namespace {
// The level is written to the copy, which is why staticCopy is used here; each call makes a new
// skill, so changes to a returned one do not reach this object.
rt::Ref<skills::SkillVO> innSkill(std::uint32_t id, std::uint32_t level) {
    auto skill = skills::SkillVO::staticCopy(id);
    if (skill) skill->level = level;
    return skill;
}
}  // namespace

rt::Ref<skills::SkillVO> InnInfoVO::skill1() const {
    return innSkill(skill_id, skill_level);
}

rt::Ref<skills::SkillVO> InnInfoVO::skill2() const {
    return innSkill(skill2_id, skill2_level);
}

// Returns the map without storing it in recruitPartnerHashMap. Null means the value was no list,
// while an empty list gives an empty map, so a caller can tell the two apart.
rt::Ref<utils::HashMap> InnInfoVO::getRecruitPartnerHashMap(const rt::Value& value) const {
    auto list = value.as<rt::Array>();
    if (!list) return nullptr;
    auto map = rt::make<utils::HashMap>();
    for (const rt::Value& row : list->items()) map->add(rt::Value(RecruitPartnerSimpleVO::getInstanceByObject(row)));
    return map;
}

}  // namespace game::vo::inn
