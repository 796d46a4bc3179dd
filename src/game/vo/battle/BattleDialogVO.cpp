/*
 * Registers a dialogue line's members for reflection and fills a new record from a reply object by
 * name, without checking here that the speaker or the text is present.
 */
#include "game/vo/battle/BattleDialogVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::battle {

RT_DEFINE_CLASS(BattleDialogVO, "game.vo.battle.BattleDialogVO") {
    c.var(u"slot", &BattleDialogVO::slot)
        .var(u"actor", &BattleDialogVO::actor)
        .var(u"head", &BattleDialogVO::head)
        .var(u"talk", &BattleDialogVO::talk)
        .constructible();
}

rt::Ref<BattleDialogVO> BattleDialogVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<BattleDialogVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::battle
