#include "game/vo/war/WarBattleStatusVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::war {

RT_DEFINE_CLASS(WarBattleStatusVO, "game.vo.war.WarBattleStatusVO") {
    c
        .var(u"sailors", &WarBattleStatusVO::sailors)
        .var(u"effect_sailors", &WarBattleStatusVO::effect_sailors)
        .var(u"user_id", &WarBattleStatusVO::user_id)
        .constructible();
}

rt::Ref<WarBattleStatusVO> WarBattleStatusVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<WarBattleStatusVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::war
