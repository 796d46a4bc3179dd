/*
 * Converts a dynamic object into a harbour entry and registers its id and hash key getter with
 * reflection, so that a map can key the entry by harbour. A value that is no object gives an entry
 * with id 0.
 */
#include "game/vo/VOUtil.h"
#include "game/vo/war/WarParticipateSimpleVO.h"

#include "rt/DynObject.h"

namespace game::vo::war {

RT_DEFINE_CLASS(WarParticipateSimpleVO, "game.vo.war.WarParticipateSimpleVO") {
    c.implements<components::velmarComponents::abstract::IHashData>()
        .var(u"harbor_id", &WarParticipateSimpleVO::harbor_id)
        .getter(u"hashMapKey", &WarParticipateSimpleVO::hashMapKey)
        .constructible();
}

rt::Ref<WarParticipateSimpleVO> WarParticipateSimpleVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<WarParticipateSimpleVO>(object);
    auto vo = rt::make<WarParticipateSimpleVO>();
    if (const auto o = object.as<rt::DynObject>()) vo->harbor_id = o->getInt(u"harbor_id");
    return vo;
}

}  // namespace game::vo::war
