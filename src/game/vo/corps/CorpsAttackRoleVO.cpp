/*
 * Fills one side of an attack from a reply row. The copy goes by the names registered here, so a
 * new field needs its own entry, spelled as the reply spells it.
 */
#include "game/vo/corps/CorpsAttackRoleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::corps {

RT_DEFINE_CLASS(CorpsAttackRoleVO, "game.vo.corps.CorpsAttackRoleVO") {
    c.var(u"category", &CorpsAttackRoleVO::category)
        .var(u"id", &CorpsAttackRoleVO::id)
        .var(u"name", &CorpsAttackRoleVO::name)
        .var(u"type", &CorpsAttackRoleVO::type)
        .var(u"bloods", &CorpsAttackRoleVO::bloods)
        .var(u"life", &CorpsAttackRoleVO::life)
        .constructible();
}

rt::Ref<CorpsAttackRoleVO> CorpsAttackRoleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<CorpsAttackRoleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::corps
