#include "game/vo/battle/BattlePlayerVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::battle {

RT_DEFINE_CLASS(BattlePlayerVO, "game.vo.battle.BattlePlayerVO") {
    c
        .var(u"nickname", &BattlePlayerVO::nickname)
        .var(u"header", &BattlePlayerVO::header)
        .var(u"peerage", &BattlePlayerVO::peerage)
        .var(u"portrait", &BattlePlayerVO::portrait)
        .var(u"title", &BattlePlayerVO::title)
        .constructible();
}

}  // namespace game::vo::battle
