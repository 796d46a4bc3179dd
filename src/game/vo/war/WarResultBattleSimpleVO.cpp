/*
 * Converts one member's standing from a dynamic object and registers its fields and key getter
 * with reflection. The key is the text in user_id, so that field has to be filled before the
 * record goes into a map keyed by hashMapKey.
 */
#include "game/vo/VOUtil.h"
#include "game/vo/war/WarResultBattleSimpleVO.h"

#include "rt/DynObject.h"

namespace game::vo::war {

RT_DEFINE_CLASS(WarResultBattleSimpleVO, "game.vo.war.WarResultBattleSimpleVO") {
    c.implements<components::velmarComponents::abstract::IHashData>()
        .var(u"user_id", &WarResultBattleSimpleVO::user_id)
        .var(u"sailors", &WarResultBattleSimpleVO::sailors)
        .var(u"wins", &WarResultBattleSimpleVO::wins)
        .getter(u"hashMapKey", &WarResultBattleSimpleVO::hashMapKey)
        .constructible();
}

rt::Ref<WarResultBattleSimpleVO> WarResultBattleSimpleVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<WarResultBattleSimpleVO>(object);
    auto vo = rt::make<WarResultBattleSimpleVO>();
    if (const auto o = object.as<rt::DynObject>()) {
        vo->user_id = o->getString(u"user_id");
        vo->sailors = o->getInt(u"sailors");
        vo->wins = o->getInt(u"wins");
    }
    return vo;
}

}  // namespace game::vo::war
