/*
 * Reads one duel of a war report, with its ids and up to two member states, each parsed by
 * WarBattleStatusVO. WarBattleRoundVO calls it for each duel in its list.
 */
#include "game/vo/war/WarBattleAttackVO.h"

#include "game/vo/war/WarBattleStatusVO.h"
#include "rt/DynObject.h"

namespace game::vo::war {

RT_DEFINE_CLASS(WarBattleAttackVO, "game.vo.war.WarBattleAttackVO") {
    c.var(u"battle_id", &WarBattleAttackVO::battle_id)
        .var(u"user_id", &WarBattleAttackVO::user_id)
        .var(u"target", &WarBattleAttackVO::target)
        .var(u"back", &WarBattleAttackVO::back)
        .constructible();
}

WarBattleAttackVO::WarBattleAttackVO() = default;

rt::Ref<WarBattleAttackVO> WarBattleAttackVO::getInstance(const rt::Value& object) {
    auto vo = rt::make<WarBattleAttackVO>();
    // A value that is not an object still gives an instance, with both states null; callers never
    // get null back.
    if (const auto o = object.as<rt::DynObject>()) {
        vo->battle_id = o->getString(u"battle_id");
        vo->user_id = o->getString(u"user_id");
        if (o->hasOwn(u"target")) vo->target = WarBattleStatusVO::getInstance(o->get(u"target"));
        if (o->hasOwn(u"back")) vo->back = WarBattleStatusVO::getInstance(o->get(u"back"));
    }
    return vo;
}

}  // namespace game::vo::war
