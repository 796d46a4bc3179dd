/*
 * Turns a decoded reply object into a ship state in two steps: the plain members are copied by
 * name, then the state names are put into the record's own list.
 */
#include "game/vo/battle/BattleShipStateVO.h"

#include "game/vo/VOUtil.h"
#include "rt/Array.h"

namespace game::vo::battle {

RT_DEFINE_CLASS(BattleShipStateVO, "game.vo.battle.BattleShipStateVO") {
    c.var(u"slot", &BattleShipStateVO::slot)
        .var(u"mp", &BattleShipStateVO::mp)
        .var(u"grade", &BattleShipStateVO::grade)
        .var(u"sailors", &BattleShipStateVO::sailors)
        .var(u"supply", &BattleShipStateVO::supply)
        .var(u"trick_attack", &BattleShipStateVO::trick_attack)
        .var(u"defence", &BattleShipStateVO::defence)
        .var(u"trick_defence", &BattleShipStateVO::trick_defence)
        .var(u"attack", &BattleShipStateVO::attack)
        .var(u"effects", &BattleShipStateVO::effects)
        .getter(u"isNotEnoughSupply", &BattleShipStateVO::isNotEnoughSupply)
        .getter(u"isMpMax", &BattleShipStateVO::isMpMax)
        .constructible();
}

// getInstanceByObject writes through effects without a null check and relies on this array.
BattleShipStateVO::BattleShipStateVO() : effects(rt::make<rt::Array>()) {}

rt::Ref<BattleShipStateVO> BattleShipStateVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<BattleShipStateVO>();
    // Effects is left out of the copy so that the constructor's array stays in place for the next
    // step. A reply without an array under that name leaves it empty.
    VOUtil::copyRow(*vo, object, {u"effects"});
    // The record keeps no list of the reply's.
    if (auto effects = VOUtil::member(object, u"effects").as<rt::Array>()) vo->effects->items() = effects->items();
    return vo;
}

}  // namespace game::vo::battle
