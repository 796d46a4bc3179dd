/*
 * Registers the three ratings for reflection and copies them by name from a reply object into a
 * new record; no range is applied here, so values above 100 are not capped.
 */
#include "game/vo/battle/BattleEstimateVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::battle {

RT_DEFINE_CLASS(BattleEstimateVO, "game.vo.battle.BattleEstimateVO") {
    c.var(u"skill", &BattleEstimateVO::skill)
        .var(u"equip", &BattleEstimateVO::equip)
        .var(u"force", &BattleEstimateVO::force)
        .constructible();
}

rt::Ref<BattleEstimateVO> BattleEstimateVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<BattleEstimateVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::battle
