/*
 * Registers a ship state by field name and builds one by handing a fresh record to the generic row
 * copy.
 */
#include "game/vo/battle/BattleRoundStateVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::battle {

RT_DEFINE_CLASS(BattleRoundStateVO, "game.vo.battle.BattleRoundStateVO") {
    c.var(u"sailors", &BattleRoundStateVO::sailors)
        .var(u"supply", &BattleRoundStateVO::supply)
        .var(u"mp", &BattleRoundStateVO::mp)
        .var(u"slot", &BattleRoundStateVO::slot)
        .var(u"label", &BattleRoundStateVO::label)
        .constructible();
}

rt::Ref<BattleRoundStateVO> BattleRoundStateVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<BattleRoundStateVO>();
    // For a line-up the slot copied here is provisional, as its parser overwrites it right
    // afterwards.
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::battle
