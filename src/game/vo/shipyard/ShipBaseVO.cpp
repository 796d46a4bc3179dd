/*
 * Makes one attribute set from a reply object by a copy by name. A ship's base and full attributes
 * both come through made::base in ShipSimpleVO.cpp, which sends a raw object here but copies a
 * source that is already a ShipBaseVO, so that ships do not share one set.
 */
#include "game/vo/shipyard/ShipBaseVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::shipyard {

RT_DEFINE_CLASS(ShipBaseVO, "game.vo.shipyard.ShipBaseVO") {
    c.var(u"sailors", &ShipBaseVO::sailors)
        .var(u"supplies", &ShipBaseVO::supplies)
        .var(u"attack", &ShipBaseVO::attack)
        .var(u"defence", &ShipBaseVO::defence)
        .var(u"trick_attack", &ShipBaseVO::trick_attack)
        .var(u"trick_defence", &ShipBaseVO::trick_defence)
        .var(u"dodge_rate", &ShipBaseVO::dodge_rate)
        .var(u"crit_rate", &ShipBaseVO::crit_rate)
        .var(u"speed", &ShipBaseVO::speed)
        .var(u"crit_heal_rate", &ShipBaseVO::crit_heal_rate)
        .var(u"hit_rate", &ShipBaseVO::hit_rate)
        .var(u"mp", &ShipBaseVO::mp)
        .var(u"crit_injury_rate", &ShipBaseVO::crit_injury_rate)
        .constructible();
}

rt::Ref<ShipBaseVO> ShipBaseVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ShipBaseVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::shipyard
