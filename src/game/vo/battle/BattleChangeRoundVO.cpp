/*
 * Registers the round marker's number for reflection; the constructor needs a round, so
 * constructible() is absent.
 */
#include "game/vo/battle/BattleChangeRoundVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::battle {

RT_DEFINE_CLASS(BattleChangeRoundVO, "game.vo.battle.BattleChangeRoundVO") {
    c
        .var(u"currentRound", &BattleChangeRoundVO::currentRound);
}

}  // namespace game::vo::battle
