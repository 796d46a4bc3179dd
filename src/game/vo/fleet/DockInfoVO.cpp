/*
 * Gives the dock's two supply skills as its own records. Both getters go through skillOf, which
 * looks up the cache by skill id, fills a gap from the static skill table and then stamps the
 * level.
 */
#include "game/vo/fleet/DockInfoVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/skills/SkillVO.h"

namespace game::vo::fleet {

RT_DEFINE_CLASS(DockInfoVO, "game.vo.fleet.DockInfoVO") {
    c.var(u"skill1_id", &DockInfoVO::skill1_id)
        .var(u"skill1_level", &DockInfoVO::skill1_level)
        .var(u"skill2_id", &DockInfoVO::skill2_id)
        .var(u"skill2_level", &DockInfoVO::skill2_level)
        GAME_REGISTER_BINDABLE(supplies) GAME_REGISTER_BINDABLE(coins)
        .constructible();
}

DockInfoVO::DockInfoVO() = default;

rt::Ref<skills::SkillVO> DockInfoVO::skill1() { return skillOf(skill1_id, skill1_level); }
rt::Ref<skills::SkillVO> DockInfoVO::skill2() { return skillOf(skill2_id, skill2_level); }

rt::Ref<skills::SkillVO> DockInfoVO::skillOf(std::uint32_t id, std::uint32_t level) {
    // operator[] inserts a null entry for a new id; it is filled below or erased again.
    auto& own = _skills[id];
    if (!own) {
        const auto table = common::StaticData::getInstance()->skillsStaticData();
        auto known = table ? table->getValueByKey(rt::Value(id)).as<skills::SkillVO>() : nullptr;
        if (!known) {
            // With the entry erased, a later call looks in the table again.
            _skills.erase(id);
            return nullptr;
        }
        own = rt::make<skills::SkillVO>();
        VOUtil::completeFrom(*own, rt::Value(known), rt::null);
    }
    // Set on every call, so a cached record follows a changed level.
    own->level = level;
    return own;
}

}  // namespace game::vo::fleet
