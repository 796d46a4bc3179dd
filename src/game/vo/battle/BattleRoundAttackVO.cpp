/*
 * Parses one attack into a record with lists of targets, additional targets, ship states and
 * dialogue. read fills the attack's own fields first and the lists afterwards, and that order
 * matters, because parsing a target can overwrite the attack's type, which isCrit tests later.
 */
#include "game/vo/battle/BattleRoundAttackVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/battle/BattleCaptainVO.h"
#include "game/vo/battle/BattleDialogVO.h"
#include "game/vo/battle/BattleKeyPath.h"
#include "game/vo/battle/BattleRoundTargetVO.h"
#include "game/vo/battle/BattleShipStateVO.h"
#include "rt/Array.h"

namespace game::vo::battle {

RT_DEFINE_CLASS(BattleRoundAttackVO, "game.vo.battle.BattleRoundAttackVO") {
    c.var(u"slot", &BattleRoundAttackVO::slot)
        .var(u"isAddTargetDone", &BattleRoundAttackVO::isAddTargetDone)
        .var(u"captainNeedDone", &BattleRoundAttackVO::captainNeedDone)
        .var(u"magic", &BattleRoundAttackVO::magic)
        .var(u"magic_name", &BattleRoundAttackVO::magic_name)
        .var(u"buff", &BattleRoundAttackVO::buff)
        .var(u"type", &BattleRoundAttackVO::type)
        .var(u"targets", &BattleRoundAttackVO::targets)
        .var(u"addTargets", &BattleRoundAttackVO::addTargets)
        .var(u"ships", &BattleRoundAttackVO::ships)
        .var(u"dialogs", &BattleRoundAttackVO::dialogs)
        .var(u"captain", &BattleRoundAttackVO::captain)
        .getter(u"isCrit", &BattleRoundAttackVO::isCrit)
        .constructible();
}

// read dereferences these arrays to fill them, so each one must exist before parsing starts. It
// also means that a parsed attack has empty lists, not null ones, where nothing was sent.
BattleRoundAttackVO::BattleRoundAttackVO()
    : targets(rt::make<rt::Array>()), addTargets(rt::make<rt::Array>()), ships(rt::make<rt::Array>()),
      dialogs(rt::make<rt::Array>()) {}

rt::Ref<BattleRoundAttackVO> BattleRoundAttackVO::getInstanceByObject(const rt::Value& object) {
    return read(object, BattleKeyPath());
}

rt::Ref<BattleRoundAttackVO> BattleRoundAttackVO::read(const rt::Value& object, const BattleKeyPath& path) {
    VOUtil::readByHand<BattleRoundAttackVO>(object);
    using P = BattleKeyPath;
    const rt::DynObject& o = P::object(object, path);
    auto vo = rt::make<BattleRoundAttackVO>();
    vo->slot = P::integer(o, u"slot");
    vo->magic = P::text(o, u"magic");
    if (P::has(o, u"magic_name")) vo->magic_name = P::text(o, u"magic_name");
    vo->buff = P::text(o, u"buff");
    // Must come before the targets: read after them, it would replace a CRIT set by the callback
    // with the attack's own type.
    vo->type = P::text(o, u"type");
    vo->isAddTargetDone = false;
    // A critical hit on any of the targets makes the attack critical; one among the additional
    // targets does not.
    P::list(o, u"targets", path, *vo->targets, [&vo](const rt::Value& element, const P& at) {
        auto target = BattleRoundTargetVO::read(element, at);
        // With the hits "MISS", "CRIT", "MISS" the type becomes CRIT at the second target and
        // stays so, since other hits write nothing. The type sent with the attack is then no
        // longer available.
        if (target->hit == u"CRIT") vo->type = u"CRIT";
        return target;
    });
    // An attack without this key keeps its empty list, whereas targets, ships and dialogs must be
    // present.
    if (P::has(o, u"addTargets")) P::list(o, u"addTargets", path, *vo->addTargets, &BattleRoundTargetVO::read);
    P::list(o, u"ships", path, *vo->ships, &P::copy<BattleShipStateVO>);
    P::list(o, u"dialogs", path, *vo->dialogs, &P::copy<BattleDialogVO>);
    if (const rt::Value* captain = P::peek(o, u"captain")) vo->captain = BattleCaptainVO::getInstanceByObject(*captain);
    vo->captainNeedDone = false;
    return vo;
}

}  // namespace game::vo::battle
