/*
 * Reads a member's id and sailor counts after a duel; WarBattleAttackVO uses it for both of its
 * states.
 */
#include "game/vo/war/WarBattleStatusVO.h"

#include "rt/DynObject.h"

namespace game::vo::war {

RT_DEFINE_CLASS(WarBattleStatusVO, "game.vo.war.WarBattleStatusVO") {
    c.var(u"user_id", &WarBattleStatusVO::user_id)
        .var(u"sailors", &WarBattleStatusVO::sailors)
        .var(u"effect_sailors", &WarBattleStatusVO::effect_sailors)
        .constructible();
}

rt::Ref<WarBattleStatusVO> WarBattleStatusVO::getInstance(const rt::Value& object) {
    auto vo = rt::make<WarBattleStatusVO>();
    // A value that is not an object gives an instance with both counts at 0, not null.
    if (const auto o = object.as<rt::DynObject>()) {
        vo->user_id = o->getString(u"user_id");
        vo->sailors = o->getInt(u"sailors");
        vo->effect_sailors = o->getInt(u"effect_sailors");
    }
    return vo;
}

}  // namespace game::vo::war
