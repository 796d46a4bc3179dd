#include "game/vo/battle/BattlePlayerResultVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/common/ResultVO.h"

namespace game::vo::battle {

RT_DEFINE_CLASS(BattlePlayerResultVO, "game.vo.battle.BattlePlayerResultVO") {
    c
        .var(u"gets", &BattlePlayerResultVO::gets)
        .constructible();
}

}  // namespace game::vo::battle
