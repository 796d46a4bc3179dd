#include "game/vo/battle/BattleResultVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/battle/BattlePlayerResultVO.h"

namespace game::vo::battle {

RT_DEFINE_CLASS(BattleResultVO, "game.vo.battle.BattleResultVO") {
    c
        .var(u"winner", &BattleResultVO::winner)
        .var(u"leftResult", &BattleResultVO::leftResult)
        .var(u"rightResult", &BattleResultVO::rightResult)
        .constructible();
}

}  // namespace game::vo::battle
