/*
 * Registers the movie record for reflection, exposing its class name by key.
 */
#include "game/vo/battle/BattleMovieVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::battle {

RT_DEFINE_CLASS(BattleMovieVO, "game.vo.battle.BattleMovieVO") {
    c
        .var(u"className", &BattleMovieVO::className);
}

}  // namespace game::vo::battle
