/*
 * Turns one side's part of a battle outcome into a record with two nested reward blocks and a
 * rate. read does the parsing for both entry points; getInstanceByObject only supplies a default
 * key path.
 */
#include "game/vo/battle/BattlePlayerResultVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/battle/BattleKeyPath.h"
#include "game/vo/common/ResultVO.h"

namespace game::vo::battle {

RT_DEFINE_CLASS(BattlePlayerResultVO, "game.vo.battle.BattlePlayerResultVO") {
    c.var(u"loss", &BattlePlayerResultVO::loss)
        .var(u"gets", &BattlePlayerResultVO::gets)
        .var(u"loss_rate", &BattlePlayerResultVO::loss_rate)
        .constructible();
}

BattlePlayerResultVO::BattlePlayerResultVO() = default;

rt::Ref<BattlePlayerResultVO> BattlePlayerResultVO::getInstanceByObject(const rt::Value& object) {
    return read(object, BattleKeyPath());
}

rt::Ref<BattlePlayerResultVO> BattlePlayerResultVO::read(const rt::Value& object, const BattleKeyPath& path) {
    VOUtil::readByHand<BattlePlayerResultVO>(object);
    using P = BattleKeyPath;
    const rt::DynObject& o = P::object(object, path);
    auto vo = rt::make<BattlePlayerResultVO>();
    // The reward parser takes no key path, so path is not passed down here. An absent block leaves
    // its reference null.
    if (const rt::Value* loss = P::peek(o, u"loss")) vo->loss = common::ResultVO::getInstanceByObject(*loss);
    if (const rt::Value* gets = P::peek(o, u"gets")) vo->gets = common::ResultVO::getInstanceByObject(*gets);
    // The assignment runs even without the key, so not-a-number then replaces the default 0, and
    // tests such as < or == on it are false.
    vo->loss_rate = P::number(o, u"loss_rate");
    return vo;
}

}  // namespace game::vo::battle
