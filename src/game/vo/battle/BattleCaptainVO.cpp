/*
 * Registers the captain skill record's members for reflection and builds one from a reply object
 * by copying same-named members; a renamed member must keep matching the reply's key.
 */
#include "game/vo/battle/BattleCaptainVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::battle {

RT_DEFINE_CLASS(BattleCaptainVO, "game.vo.battle.BattleCaptainVO") {
    c.var(u"magic", &BattleCaptainVO::magic)
        .var(u"magic_name", &BattleCaptainVO::magic_name)
        .var(u"talk", &BattleCaptainVO::talk)
        .constructible();
}

rt::Ref<BattleCaptainVO> BattleCaptainVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<BattleCaptainVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::battle
