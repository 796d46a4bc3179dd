/*
 * Parses the line-up entry of a round: four numbers, the states that begin with the round and the
 * dialogue. getInstanceByObject calls read with a default path. The slot ties the pieces together,
 * as it is read first and then written onto each state.
 */
#include "game/vo/battle/BattleRoundLineUpVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/battle/BattleDialogVO.h"
#include "game/vo/battle/BattleKeyPath.h"
#include "game/vo/battle/BattleRoundStateVO.h"
#include "rt/Array.h"

namespace game::vo::battle {

RT_DEFINE_CLASS(BattleRoundLineUpVO, "game.vo.battle.BattleRoundLineUpVO") {
    c.var(u"slot", &BattleRoundLineUpVO::slot)
        .var(u"mp", &BattleRoundLineUpVO::mp)
        .var(u"sailors", &BattleRoundLineUpVO::sailors)
        .var(u"supply", &BattleRoundLineUpVO::supply)
        .var(u"effects", &BattleRoundLineUpVO::effects)
        .var(u"dialogs", &BattleRoundLineUpVO::dialogs)
        .constructible();
}

BattleRoundLineUpVO::BattleRoundLineUpVO() : effects(rt::make<rt::Array>()), dialogs(rt::make<rt::Array>()) {}

rt::Ref<BattleRoundLineUpVO> BattleRoundLineUpVO::getInstanceByObject(const rt::Value& object) {
    return read(object, BattleKeyPath());
}

rt::Ref<BattleRoundLineUpVO> BattleRoundLineUpVO::read(const rt::Value& object, const BattleKeyPath& path) {
    VOUtil::readByHand<BattleRoundLineUpVO>(object);
    using P = BattleKeyPath;
    const rt::DynObject& o = P::object(object, path);
    auto vo = rt::make<BattleRoundLineUpVO>();
    vo->slot = P::integer(o, u"slot");
    vo->supply = P::integer(o, u"supply");
    vo->sailors = P::integer(o, u"sailors");
    vo->mp = P::integer(o, u"mp");
    // Taken as a plain value for the callback to capture. It has to follow the reading of slot, or
    // the states would be given the default 0.
    const std::int32_t slot = vo->slot;
    P::list(o, u"effects", path, *vo->effects, [slot](const rt::Value& element, const P&) {
        auto state = BattleRoundStateVO::getInstanceByObject(element);
        // Replaces whatever slot the state brought along: a line-up with slot 3 and a state with
        // slot 5 give a state with slot 3.
        state->slot = slot;
        return state;
    });
    P::list(o, u"dialogs", path, *vo->dialogs, &P::copy<BattleDialogVO>);
    return vo;
}

}  // namespace game::vo::battle
