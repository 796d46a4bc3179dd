#include "game/vo/battle/BattleShipStateVO.h"

#include "game/vo/VOUtil.h"
#include "rt/Array.h"

namespace game::vo::battle {

RT_DEFINE_CLASS(BattleShipStateVO, "game.vo.battle.BattleShipStateVO") {
    c
        .var(u"slot", &BattleShipStateVO::slot)
        .var(u"mp", &BattleShipStateVO::mp)
        .var(u"sailors", &BattleShipStateVO::sailors)
        .var(u"supply", &BattleShipStateVO::supply)
        .var(u"attack", &BattleShipStateVO::attack)
        .var(u"trick_attack", &BattleShipStateVO::trick_attack)
        .var(u"defence", &BattleShipStateVO::defence)
        .var(u"trick_defence", &BattleShipStateVO::trick_defence)
        .var(u"effects", &BattleShipStateVO::effects)
        .constructible();
}

rt::Ref<BattleShipStateVO> BattleShipStateVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<BattleShipStateVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

BattleShipStateVO::BattleShipStateVO() : effects(rt::make<rt::Array>()) {}
BattleShipStateVO::~BattleShipStateVO() = default;

}  // namespace game::vo::battle
