/*
 * Registers an activity stage and builds one from a reply object.
 */
#include "game/vo/boss/BossStageSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::boss {

RT_DEFINE_CLASS(BossStageSimpleVO, "game.vo.boss.BossStageSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"stage", &BossStageSimpleVO::stage)
        .var(u"is_allow_take", &BossStageSimpleVO::is_allow_take)
        .var(u"title", &BossStageSimpleVO::title)
        .var(u"buff_title", &BossStageSimpleVO::buff_title)
        .var(u"reward_title", &BossStageSimpleVO::reward_title)
        .getter(u"hashMapKey", &BossStageSimpleVO::hashMapKey)
        .constructible();
}

// BossVO::currentStage looks stages up by the same unsigned number, so a change of key type here
// must be made there too.
rt::Value BossStageSimpleVO::hashMapKey() const { return rt::Value(stage); }

rt::Ref<BossStageSimpleVO> BossStageSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<BossStageSimpleVO>();
    // No check for a missing stage number is made here; BossVO::fill drops such rows before
    // calling.
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::boss
