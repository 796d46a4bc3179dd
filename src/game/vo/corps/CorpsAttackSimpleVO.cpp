/*
 * Makes an attack record with two empty sides already in place, then copies the flat values of a
 * row over it by name. The sides are not taken from the row: code that wants them filled has to do
 * so on the finished record.
 */
#include "game/vo/corps/CorpsAttackSimpleVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/corps/CorpsAttackRoleVO.h"

namespace game::vo::corps {

RT_DEFINE_CLASS(CorpsAttackSimpleVO, "game.vo.corps.CorpsAttackSimpleVO") {
    c.var(u"category", &CorpsAttackSimpleVO::category)
        .var(u"id", &CorpsAttackSimpleVO::id)
        .var(u"name", &CorpsAttackSimpleVO::name)
        .var(u"type", &CorpsAttackSimpleVO::type)
        .var(u"bloods", &CorpsAttackSimpleVO::bloods)
        .var(u"life", &CorpsAttackSimpleVO::life)
        .var(u"battle_id", &CorpsAttackSimpleVO::battle_id)
        .var(u"attackRole", &CorpsAttackSimpleVO::attackRole)
        .var(u"defenceRole", &CorpsAttackSimpleVO::defenceRole)
        .var(u"winTimes", &CorpsAttackSimpleVO::winTimes)
        .constructible();
}

// Both sides exist from construction, so a record fresh from a row still has two objects to read
// or fill.
CorpsAttackSimpleVO::CorpsAttackSimpleVO()
    : attackRole(rt::make<CorpsAttackRoleVO>()), defenceRole(rt::make<CorpsAttackRoleVO>()) {}

rt::Ref<CorpsAttackSimpleVO> CorpsAttackSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<CorpsAttackSimpleVO>();
    // The two sides are nested objects: never left to the copy.
    VOUtil::copyRow(*vo, object, {u"attackRole", u"defenceRole"});
    return vo;
}

}  // namespace game::vo::corps
