/*
 * Converts a dynamic object into a member record, handing the nested role on to RoleVO's own
 * factory, and registers the fields and the hash key getter with reflection.
 */
#include "game/vo/war/WarMemberSimpleVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/main/RoleVO.h"
#include "rt/DynObject.h"

namespace game::vo::war {

RT_DEFINE_CLASS(WarMemberSimpleVO, "game.vo.war.WarMemberSimpleVO") {
    c.implements<components::velmarComponents::abstract::IHashData>()
        .var(u"harbor_id", &WarMemberSimpleVO::harbor_id)
        .var(u"role", &WarMemberSimpleVO::role)
        .getter(u"hashMapKey", &WarMemberSimpleVO::hashMapKey)
        .constructible();
}

WarMemberSimpleVO::WarMemberSimpleVO() = default;

rt::Value WarMemberSimpleVO::hashMapKey() const { return role ? rt::Value(role->uid) : rt::Value(rt::null); }

rt::Ref<WarMemberSimpleVO> WarMemberSimpleVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<WarMemberSimpleVO>(object);
    auto vo = rt::make<WarMemberSimpleVO>();
    if (const auto o = object.as<rt::DynObject>()) {
        // A missing key would convert to 0 and overwrite the default -1, so the presence test has
        // to stay.
        if (o->hasOwn(u"harbor_id")) vo->harbor_id = o->getInt(u"harbor_id");
        if (o->hasOwn(u"role")) vo->role = main::RoleVO::getInstanceByObject(o->get(u"role"));
    }
    return vo;
}

}  // namespace game::vo::war
