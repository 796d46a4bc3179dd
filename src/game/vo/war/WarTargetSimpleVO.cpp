/*
 * Converts a dynamic object into a target record and registers its fields and key getter with
 * reflection. The map key is war_id, not harbor_id, so targets without a harbour, which share the
 * harbour id 0, still have separate keys as long as their wars differ.
 */
#include "game/vo/VOUtil.h"
#include "game/vo/war/WarTargetSimpleVO.h"

#include "rt/DynObject.h"

namespace game::vo::war {

RT_DEFINE_CLASS(WarTargetSimpleVO, "game.vo.war.WarTargetSimpleVO") {
    c.implements<components::velmarComponents::abstract::IHashData>()
        .var(u"war_id", &WarTargetSimpleVO::war_id)
        .var(u"selected", &WarTargetSimpleVO::selected)
        .var(u"harbor_id", &WarTargetSimpleVO::harbor_id)
        .getter(u"hashMapKey", &WarTargetSimpleVO::hashMapKey)
        .constructible();
}

rt::Ref<WarTargetSimpleVO> WarTargetSimpleVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<WarTargetSimpleVO>(object);
    auto vo = rt::make<WarTargetSimpleVO>();
    if (const auto o = object.as<rt::DynObject>()) {
        vo->war_id = o->getInt(u"war_id");
        vo->selected = o->getBoolean(u"selected");
        vo->harbor_id = o->getInt(u"harbor_id");
    }
    return vo;
}

}  // namespace game::vo::war
