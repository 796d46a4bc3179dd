#include "game/vo/battle/BattleDialogVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::battle {

RT_DEFINE_CLASS(BattleDialogVO, "game.vo.battle.BattleDialogVO") {
    c
        .var(u"name", &BattleDialogVO::name)
        .var(u"talk", &BattleDialogVO::talk)
        .var(u"header", &BattleDialogVO::header)
        .constructible();
}

rt::Ref<BattleDialogVO> BattleDialogVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<BattleDialogVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::battle
