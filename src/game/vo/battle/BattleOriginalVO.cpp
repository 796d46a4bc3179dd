/*
 * Builds the opening state of a battle, two players and one shared ship list, from a decoded
 * object. getInstanceByObject starts from a default key path and hands over to read, which gives
 * each side's parser the path extended by its key, so that a failure deep in the tree can name its
 * place.
 */
#include "game/vo/battle/BattleOriginalVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/battle/BattleKeyPath.h"
#include "game/vo/battle/BattlePlayerVO.h"
#include "game/vo/battle/BattleShipVO.h"
#include "rt/Array.h"

namespace game::vo::battle {

RT_DEFINE_CLASS(BattleOriginalVO, "game.vo.battle.BattleOriginalVO") {
    c.var(u"leftPlayer", &BattleOriginalVO::leftPlayer)
        .var(u"rightPlayer", &BattleOriginalVO::rightPlayer)
        .var(u"ships", &BattleOriginalVO::ships)
        .constructible();
}

BattleOriginalVO::BattleOriginalVO() : ships(rt::make<rt::Array>()) {}

rt::Ref<BattleOriginalVO> BattleOriginalVO::getInstanceByObject(const rt::Value& object) {
    return read(object, BattleKeyPath());
}

rt::Ref<BattleOriginalVO> BattleOriginalVO::read(const rt::Value& object, const BattleKeyPath& path) {
    VOUtil::readByHand<BattleOriginalVO>(object);
    using P = BattleKeyPath;
    const rt::DynObject& o = P::object(object, path);
    auto vo = rt::make<BattleOriginalVO>();
    // A side is parsed only when peek yields a value; otherwise its reference stays null and needs
    // a check before use.
    if (const rt::Value* left = P::peek(o, u"left")) vo->leftPlayer = BattlePlayerVO::read(*left, path.key(u"left"));
    if (const rt::Value* right = P::peek(o, u"right")) vo->rightPlayer = BattlePlayerVO::read(*right, path.key(u"right"));
    P::list(o, u"ships", path, *vo->ships, &BattleShipVO::read);
    return vo;
}

}  // namespace game::vo::battle
