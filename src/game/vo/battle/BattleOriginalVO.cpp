#include "game/vo/battle/BattleOriginalVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/battle/BattlePlayerVO.h"
#include "rt/Array.h"

namespace game::vo::battle {

RT_DEFINE_CLASS(BattleOriginalVO, "game.vo.battle.BattleOriginalVO") {
    c
        .var(u"leftPlayer", &BattleOriginalVO::leftPlayer)
        .var(u"rightPlayer", &BattleOriginalVO::rightPlayer)
        .var(u"ships", &BattleOriginalVO::ships)
        .constructible();
}

BattleOriginalVO::BattleOriginalVO() : ships(rt::make<rt::Array>()) {}
BattleOriginalVO::~BattleOriginalVO() = default;

}  // namespace game::vo::battle
