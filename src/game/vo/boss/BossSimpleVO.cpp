/*
 * Builds a boss record from a source row and completes it from the static boss table entry with
 * the same key.
 */
#include "game/vo/boss/BossSimpleVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::boss {

RT_DEFINE_CLASS(BossSimpleVO, "game.vo.boss.BossSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"boss_id", &BossSimpleVO::boss_id)
        .var(u"title", &BossSimpleVO::title)
        .var(u"name", &BossSimpleVO::name)
        .var(u"introduction", &BossSimpleVO::introduction)
        .var(u"consume_rate", &BossSimpleVO::consume_rate)
        .var(u"victory_chest_id", &BossSimpleVO::victory_chest_id)
        .var(u"blood_chest_id", &BossSimpleVO::blood_chest_id)
        .var(u"rank_chest_id", &BossSimpleVO::rank_chest_id)
        .getter(u"hashMapKey", &BossSimpleVO::hashMapKey)
        .constructible();
}

rt::Value BossSimpleVO::hashMapKey() const {
    // BossVO searches the static table with its own boss_id in this same unsigned form, so the two
    // key types must stay alike.
    return rt::Value(boss_id);
}

rt::Ref<BossSimpleVO> BossSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<BossSimpleVO>();
    // The copy must come first: the table lookup below goes by hashMapKey, and boss_id would still
    // be 0 without it.
    VOUtil::copyRow(*vo, object);
    const auto& statics = game::common::StaticData::getInstance();
    VOUtil::completeFrom(*vo, statics->entryOf(statics->bossStaticData(), vo->hashMapKey()), object);
    return vo;
}

}  // namespace game::vo::boss
