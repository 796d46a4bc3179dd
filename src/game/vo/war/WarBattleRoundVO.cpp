/*
 * Reads one round of a war report and passes each duel object on to WarBattleAttackVO, collecting
 * the results in list order.
 */
#include "game/vo/war/WarBattleRoundVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/war/WarBattleAttackVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::vo::war {

RT_DEFINE_CLASS(WarBattleRoundVO, "game.vo.war.WarBattleRoundVO") {
    c.var(u"round", &WarBattleRoundVO::round)
        .var(u"attacks", &WarBattleRoundVO::attacks)
        .constructible();
}

WarBattleRoundVO::WarBattleRoundVO() = default;

rt::Ref<WarBattleRoundVO> WarBattleRoundVO::getInstance(const rt::Value& object) {
    auto vo = rt::make<WarBattleRoundVO>();
    const auto o = object.as<rt::DynObject>();
    if (!o) return vo;
    vo->round = o->getUint(u"round");
    // A missing key, a value that is not an array and an empty array all leave attacks null. A
    // list holding only non-objects gives an empty map instead, so readers must handle both.
    if (const auto list = o->hasOwn(u"attacks") ? o->get(u"attacks").as<rt::Array>() : nullptr;
        list && list->length() > 0) {
        vo->attacks = rt::make<utils::HashMap>();
        for (const rt::Value& e : list->items())
            if (e.as<rt::DynObject>()) vo->attacks->add(rt::Value(WarBattleAttackVO::getInstance(e)));
    }
    return vo;
}

}  // namespace game::vo::war
