#include "game/vo/battle/BattleRoundStateVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::battle {

RT_DEFINE_CLASS(BattleRoundStateVO, "game.vo.battle.BattleRoundStateVO") {
    c
        .var(u"slot", &BattleRoundStateVO::slot)
        .var(u"effect", &BattleRoundStateVO::effect)
        .constructible();
}

rt::Ref<BattleRoundStateVO> BattleRoundStateVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<BattleRoundStateVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::battle
