/*
 * Parses the outcome of a battle: the winner, the extent, each side's result and the estimate.
 * read does the work, and getInstanceByObject calls it with a default path. The nested records are
 * optional; the two side parsers receive an extended key path, while the estimate parser receives
 * only the value.
 */
#include "game/vo/battle/BattleResultVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/battle/BattleDialogVO.h"
#include "game/vo/battle/BattleEstimateVO.h"
#include "game/vo/battle/BattleKeyPath.h"
#include "game/vo/battle/BattlePlayerResultVO.h"

namespace game::vo::battle {

RT_DEFINE_CLASS(BattleResultVO, "game.vo.battle.BattleResultVO") {
    c.var(u"extent", &BattleResultVO::extent)
        .var(u"winner", &BattleResultVO::winner)
        .var(u"dialog", &BattleResultVO::dialog)
        .var(u"leftResult", &BattleResultVO::leftResult)
        .var(u"rightResult", &BattleResultVO::rightResult)
        .var(u"estimate", &BattleResultVO::estimate)
        .constructible();
}

BattleResultVO::BattleResultVO() = default;

rt::Ref<BattleResultVO> BattleResultVO::getInstanceByObject(const rt::Value& object) { return read(object, BattleKeyPath()); }

rt::Ref<BattleResultVO> BattleResultVO::read(const rt::Value& object, const BattleKeyPath& path) {
    VOUtil::readByHand<BattleResultVO>(object);
    using P = BattleKeyPath;
    const rt::DynObject& o = P::object(object, path);
    auto vo = rt::make<BattleResultVO>();
    // The text is stored as sent, with no check against the known sides.
    vo->winner = P::text(o, u"winner");
    vo->extent = P::integer(o, u"extent");
    // Each side is read on its own, so one reference can be null while the other is set; check
    // both before using their losses or gains.
    if (const rt::Value* left = P::peek(o, u"left")) vo->leftResult = BattlePlayerResultVO::read(*left, path.key(u"left"));
    if (const rt::Value* right = P::peek(o, u"right"))
        vo->rightResult = BattlePlayerResultVO::read(*right, path.key(u"right"));
    if (const rt::Value* estimate = P::peek(o, u"estimate")) vo->estimate = BattleEstimateVO::getInstanceByObject(*estimate);
    return vo;
}

}  // namespace game::vo::battle
