#include "game/vo/battle/BattleRoundAttackVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/battle/BattleCaptainVO.h"
#include "rt/Array.h"

namespace game::vo::battle {

RT_DEFINE_CLASS(BattleRoundAttackVO, "game.vo.battle.BattleRoundAttackVO") {
    c
        .var(u"slot", &BattleRoundAttackVO::slot)
        .var(u"magic", &BattleRoundAttackVO::magic)
        .var(u"magic_name", &BattleRoundAttackVO::magic_name)
        .var(u"type", &BattleRoundAttackVO::type)
        .var(u"targets", &BattleRoundAttackVO::targets)
        .var(u"addTargets", &BattleRoundAttackVO::addTargets)
        .var(u"ships", &BattleRoundAttackVO::ships)
        .var(u"dialogs", &BattleRoundAttackVO::dialogs)
        .var(u"captain", &BattleRoundAttackVO::captain)
        .constructible();
}

BattleRoundAttackVO::BattleRoundAttackVO() : targets(rt::make<rt::Array>()), addTargets(rt::make<rt::Array>()), ships(rt::make<rt::Array>()), dialogs(rt::make<rt::Array>()) {}
BattleRoundAttackVO::~BattleRoundAttackVO() = default;

}  // namespace game::vo::battle
