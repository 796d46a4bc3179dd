/*
 * Registers a playback action that carries no members of its own.
 */
#include "game/vo/battle/BattleStartReviewShipVO.h"

namespace game::vo::battle {

RT_DEFINE_CLASS(BattleStartReviewShipVO, "game.vo.battle.BattleStartReviewShipVO") { c.constructible(); }

}  // namespace game::vo::battle
