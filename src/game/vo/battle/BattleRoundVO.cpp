/*
 * Builds a round from one decoded reply object, member by member instead of by a copy of
 * same-named members. getInstanceByObject only supplies a fresh key path; read does the work and
 * hands a path on to the nested readers.
 */
#include "game/vo/battle/BattleRoundVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/battle/BattleKeyPath.h"
#include "game/vo/battle/BattleRoundAttackVO.h"
#include "game/vo/battle/BattleRoundLineUpVO.h"
#include "rt/Array.h"

namespace game::vo::battle {

RT_DEFINE_CLASS(BattleRoundVO, "game.vo.battle.BattleRoundVO") {
    c.var(u"round", &BattleRoundVO::round)
        .var(u"lineup", &BattleRoundVO::lineup)
        .var(u"attack", &BattleRoundVO::attack)
        .var(u"backs", &BattleRoundVO::backs)
        .constructible();
}

BattleRoundVO::BattleRoundVO() : backs(rt::make<rt::Array>()) {}

rt::Ref<BattleRoundVO> BattleRoundVO::getInstanceByObject(const rt::Value& object) {
    return read(object, BattleKeyPath());
}

rt::Ref<BattleRoundVO> BattleRoundVO::read(const rt::Value& object, const BattleKeyPath& path) {
    VOUtil::readByHand<BattleRoundVO>(object);
    using P = BattleKeyPath;
    const rt::DynObject& o = P::object(object, path);
    auto vo = rt::make<BattleRoundVO>();
    // When peek gives no value the member keeps its null reference, so users of lineup must allow
    // for null; attack on the next step behaves the same.
    if (const rt::Value* lineup = P::peek(o, u"lineup")) vo->lineup = BattleRoundLineUpVO::read(*lineup, path.key(u"lineup"));
    if (const rt::Value* attack = P::peek(o, u"attack")) vo->attack = BattleRoundAttackVO::read(*attack, path.key(u"attack"));
    if (P::has(o, u"round")) vo->round = P::whole(o, u"round");
    // The entries go into the array made by the constructor, so backs must not be null here.
    P::list(o, u"backs", path, *vo->backs, &BattleRoundAttackVO::read);
    return vo;
}

}  // namespace game::vo::battle
