#include "game/vo/battle/BattleRoundLineUpVO.h"

#include "game/vo/VOUtil.h"
#include "rt/Array.h"

namespace game::vo::battle {

RT_DEFINE_CLASS(BattleRoundLineUpVO, "game.vo.battle.BattleRoundLineUpVO") {
    c
        .var(u"dialogs", &BattleRoundLineUpVO::dialogs)
        .var(u"effects", &BattleRoundLineUpVO::effects)
        .constructible();
}

BattleRoundLineUpVO::BattleRoundLineUpVO() : dialogs(rt::make<rt::Array>()), effects(rt::make<rt::Array>()) {}
BattleRoundLineUpVO::~BattleRoundLineUpVO() = default;

}  // namespace game::vo::battle
