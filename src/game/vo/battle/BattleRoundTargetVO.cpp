#include "game/vo/battle/BattleRoundTargetVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::battle {

RT_DEFINE_CLASS(BattleRoundTargetVO, "game.vo.battle.BattleRoundTargetVO") {
    c
        .var(u"slot", &BattleRoundTargetVO::slot)
        .var(u"mp", &BattleRoundTargetVO::mp)
        .var(u"sailors", &BattleRoundTargetVO::sailors)
        .var(u"supply", &BattleRoundTargetVO::supply)
        .var(u"effect_mp", &BattleRoundTargetVO::effect_mp)
        .var(u"effect_sailors", &BattleRoundTargetVO::effect_sailors)
        .var(u"effect_supply", &BattleRoundTargetVO::effect_supply)
        .var(u"hit", &BattleRoundTargetVO::hit)
        .constructible();
}

}  // namespace game::vo::battle
