#include "game/vo/war/WarBattleAttackVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/war/WarBattleStatusVO.h"

namespace game::vo::war {

RT_DEFINE_CLASS(WarBattleAttackVO, "game.vo.war.WarBattleAttackVO") {
    c
        .var(u"battle_id", &WarBattleAttackVO::battle_id)
        .var(u"user_id", &WarBattleAttackVO::user_id)
        .var(u"target", &WarBattleAttackVO::target)
        .var(u"back", &WarBattleAttackVO::back)
        .constructible();
}

}  // namespace game::vo::war
