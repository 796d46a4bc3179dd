/*
 * Builds one ranking row in two passes: plain fields are copied by name, then the nested role is
 * converted by RoleVO.
 */
#include "game/vo/main/WorldGameRankVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/main/RoleVO.h"
#include "rt/DynObject.h"

namespace game::vo::main {

RT_DEFINE_CLASS(WorldGameRankVO, "game.vo.main.WorldGameRankVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"role", &WorldGameRankVO::role)
        .var(u"quantity", &WorldGameRankVO::quantity)
        .getter(u"hashMapKey", &WorldGameRankVO::hashMapKey)
        .constructible();
}

rt::Ref<WorldGameRankVO> WorldGameRankVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<WorldGameRankVO>();
    // "role" is left out of the copy because its raw reply object has to become a RoleVO first.
    // Without that key, or when the row is no DynObject, role stays null.
    VOUtil::copyRow(*vo, object, {u"role"});
    auto o = object.as<rt::DynObject>();
    if (o && o->hasOwn(u"role")) vo->role = RoleVO::getInstanceByObject(o->get(u"role"));
    return vo;
}

}  // namespace game::vo::main
