#include "game/vo/battle/BattleShipVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::battle {

RT_DEFINE_CLASS(BattleShipVO, "game.vo.battle.BattleShipVO") {
    c
        .var(u"slot", &BattleShipVO::slot)
        .var(u"level", &BattleShipVO::level)
        .var(u"model", &BattleShipVO::model)
        .constructible();
}

}  // namespace game::vo::battle
