/*
 * Builds skills from reply or table objects and hands out copies of the static ones.
 * getInstanceByObject reads the row first, then lets the static entry of the same id replace the
 * texts and category, so levels come from the row and wording from the table. staticCopy clones
 * that same entry, which keeps the shared table unchanged. Both go through staticEntry, where an
 * exception becomes null.
 */
#include "game/vo/skills/SkillVO.h"

#include <exception>

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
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
        .var(u"category", &SkillVO::category)
        .var(u"level", &SkillVO::level)
        .var(u"addition_level", &SkillVO::addition_level)
        .var(u"base_level", &SkillVO::base_level)
        .var(u"max_level", &SkillVO::max_level)
        .var(u"upgradable", &SkillVO::upgradable)
        .var(u"skillCondition", &SkillVO::skillCondition)
        .var(u"condition", &SkillVO::condition)
        .getter(u"hashMapKey", &SkillVO::hashMapKey)
        .constructible();
}

namespace {

// The static table's entry of that id; null when the table has none, is being made now or
// cannot be built.
rt::Ref<SkillVO> staticEntry(std::uint32_t skillId) {
    try {
        const auto& statics = common::StaticData::getInstance();
        return statics->entryOf(statics->skillsStaticData(), rt::Value(static_cast<double>(skillId))).as<SkillVO>();
    } catch (const std::exception&) {
        return nullptr;  // logged by the table
    }
}

}  // namespace

rt::Value SkillVO::hashMapKey() const { return rt::Value(skill_id); }

bool SkillVO::belowMaxLevel() const {
    // Doubles let the difference go negative. With level 3, addition_level 5 and max_level 10 it
    // is -2 and the answer is true; in uint32 it would wrap to 4294967294 and give false.
    return static_cast<double>(max_level) > static_cast<double>(level) - static_cast<double>(addition_level);
}

rt::Ref<SkillVO> SkillVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<SkillVO>();
    VOUtil::copyRow(*vo, object, {u"skillCondition", u"condition"});
    rt::Value condition = VOUtil::member(object, u"condition");
    if (condition.is<rt::DynObject>()) vo->skillCondition = SkillCondition::getInstanceByObject(condition);
    // The lookup needs skill_id, so it follows copyRow. Without an entry the row's own texts stay.
    if (auto entry = staticEntry(vo->skill_id); entry && entry != vo) {
        vo->name = entry->name;
        vo->title = entry->title;
        vo->introduction = entry->introduction;
        vo->category = entry->category;
    }
    return vo;
}

rt::Ref<SkillVO> SkillVO::staticCopy(std::uint32_t skillId) {
    auto entry = staticEntry(skillId);
    return entry ? entry->copy() : nullptr;
}

// Copies field by field, so a field added to the class must be added here too.
rt::Ref<SkillVO> SkillVO::copy() const {
    auto vo = rt::make<SkillVO>();
    vo->skill_id = skill_id;
    vo->name = name;
    vo->title = title;
    vo->introduction = introduction;
    vo->category = category;
    vo->level = level;
    vo->addition_level = addition_level;
    vo->base_level = base_level;
    vo->max_level = max_level;
    vo->upgradable = upgradable;
    vo->skillCondition = skillCondition;
    vo->condition = condition;
    return vo;
}

}  // namespace game::vo::skills
