/*
 * Parses one target of an attack field by field: the values left, the changes made, the kind of
 * hit and an optional captain. read serves both the main and the additional targets, and the hit
 * text it stores is what the attack parser tests to mark a whole attack as critical.
 */
#include "game/vo/battle/BattleRoundTargetVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/battle/BattleCaptainVO.h"
#include "game/vo/battle/BattleKeyPath.h"

namespace game::vo::battle {

RT_DEFINE_CLASS(BattleRoundTargetVO, "game.vo.battle.BattleRoundTargetVO") {
    c.var(u"slot", &BattleRoundTargetVO::slot)
        .var(u"mp", &BattleRoundTargetVO::mp)
        .var(u"sailors", &BattleRoundTargetVO::sailors)
        .var(u"supply", &BattleRoundTargetVO::supply)
        .var(u"effect_mp", &BattleRoundTargetVO::effect_mp)
        .var(u"effect_sailors", &BattleRoundTargetVO::effect_sailors)
        .var(u"effect_supply", &BattleRoundTargetVO::effect_supply)
        .var(u"from", &BattleRoundTargetVO::from)
        .var(u"hit", &BattleRoundTargetVO::hit)
        .var(u"captain", &BattleRoundTargetVO::captain)
        .constructible();
}

BattleRoundTargetVO::BattleRoundTargetVO() = default;

rt::Ref<BattleRoundTargetVO> BattleRoundTargetVO::getInstanceByObject(const rt::Value& object) {
    return read(object, BattleKeyPath());
}

rt::Ref<BattleRoundTargetVO> BattleRoundTargetVO::read(const rt::Value& object, const BattleKeyPath& path) {
    VOUtil::readByHand<BattleRoundTargetVO>(object);
    using P = BattleKeyPath;
    const rt::DynObject& o = P::object(object, path);
    auto vo = rt::make<BattleRoundTargetVO>();
    vo->slot = P::integer(o, u"slot");
    vo->supply = P::integer(o, u"supply");
    vo->sailors = P::integer(o, u"sailors");
    vo->mp = P::integer(o, u"mp");
    // The changes are stored beside the remaining values and not applied to them: sailors 80 with
    // effect_sailors -20 stay as sent, the 80 being the count after the loss.
    vo->effect_supply = P::integer(o, u"effect_supply");
    vo->effect_sailors = P::integer(o, u"effect_sailors");
    vo->effect_mp = P::integer(o, u"effect_mp");
    vo->hit = P::text(o, u"hit");
    if (const rt::Value* captain = P::peek(o, u"captain")) vo->captain = BattleCaptainVO::getInstanceByObject(*captain);
    // A missing key keeps the default 0, so an entry that no partner caused can leave it out.
    if (P::has(o, u"from")) vo->from = P::integer(o, u"from");
    return vo;
}

}  // namespace game::vo::battle
