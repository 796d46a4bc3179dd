#include "game/vo/war/WarBattleRoundVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::war {

RT_DEFINE_CLASS(WarBattleRoundVO, "game.vo.war.WarBattleRoundVO") {
    c
        .var(u"round", &WarBattleRoundVO::round)
        .var(u"lineup", &WarBattleRoundVO::lineup)
        .var(u"attacks", &WarBattleRoundVO::attacks)
        .constructible();
}

}  // namespace game::vo::war
