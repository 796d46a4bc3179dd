#include "game/vo/war/WarBattleVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::war {

RT_DEFINE_CLASS(WarBattleVO, "game.vo.war.WarBattleVO") {
    c
        .var(u"battles", &WarBattleVO::battles)
        .constructible();
}

}  // namespace game::vo::war
