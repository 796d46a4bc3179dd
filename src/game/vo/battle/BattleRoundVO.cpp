#include "game/vo/battle/BattleRoundVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/battle/BattleRoundAttackVO.h"
#include "game/vo/battle/BattleRoundLineUpVO.h"
#include "rt/Array.h"

namespace game::vo::battle {

RT_DEFINE_CLASS(BattleRoundVO, "game.vo.battle.BattleRoundVO") {
    c
        .var(u"round", &BattleRoundVO::round)
        .var(u"lineup", &BattleRoundVO::lineup)
        .var(u"attack", &BattleRoundVO::attack)
        .var(u"backs", &BattleRoundVO::backs)
        .constructible();
}

BattleRoundVO::BattleRoundVO() : backs(rt::make<rt::Array>()) {}
BattleRoundVO::~BattleRoundVO() = default;

}  // namespace game::vo::battle
