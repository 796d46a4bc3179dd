#include "game/vo/fleet/EquipmentRoleSimpleVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/fleet/EquipmentEffectVO.h"
#include "rt/Array.h"

namespace game::vo::fleet {

RT_DEFINE_CLASS(EquipmentRoleSimpleVO, "game.vo.fleet.EquipmentRoleSimpleVO") {
    c.var(u"role_ship_id_sort", &EquipmentRoleSimpleVO::role_ship_id_sort)
        .var(u"level", &EquipmentRoleSimpleVO::level)
        .var(u"baseEffects", &EquipmentRoleSimpleVO::baseEffects)
        .constructible();
}

rt::Value EquipmentRoleSimpleVO::hashMapKey() const {
    return role_item_id.isEmpty() ? rt::Value(item_id) : rt::Value(role_item_id);
}

rt::Ref<EquipmentRoleSimpleVO> EquipmentRoleSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<EquipmentRoleSimpleVO>();
    VOUtil::copyRow(*vo, object, {u"effects", u"baseEffects"});
    const rt::Value staticItem =
        game::common::StaticData::getInstance()->equipmentsStaticData()->getValueByKey(rt::Value(vo->item_id));
    auto basic = staticItem.as<EquipmentRoleSimpleVO>();
    if (basic.get() == vo.get()) basic = nullptr;
    VOUtil::completeFrom(*vo, rt::Value(basic), object);
    // The effects the row leaves out are the static item's, copied: the item's lists are its own.
    const rt::Value own = VOUtil::member(object, u"effects");
    vo->effects = VOUtil::listOf<EquipmentEffectVO>(own.as<rt::Array>() || !basic ? own : rt::Value(basic->effects));
    if (!vo->effects) vo->effects = rt::make<rt::Array>();
    auto base = basic ? VOUtil::listOf<EquipmentEffectVO>(rt::Value(basic->effects)) : nullptr;
    vo->baseEffects = base && base->length() > 0 ? base : VOUtil::listOf<EquipmentEffectVO>(rt::Value(vo->effects));
    return vo;
}

}  // namespace game::vo::fleet
