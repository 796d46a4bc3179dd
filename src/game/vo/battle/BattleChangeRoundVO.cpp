#include "game/vo/battle/BattleChangeRoundVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::battle {

RT_DEFINE_CLASS(BattleChangeRoundVO, "game.vo.battle.BattleChangeRoundVO", [](auto& c) {
    c
        .var(u"currentRound", &BattleChangeRoundVO::currentRound);
})

}  // namespace game::vo::battle
