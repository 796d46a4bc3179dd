#include "game/vo/fleet/EquipmentRoleSimpleVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::fleet {

RT_DEFINE_CLASS(EquipmentRoleSimpleVO, "game.vo.fleet.EquipmentRoleSimpleVO") {
    c.var(u"role_ship_id_sort", &EquipmentRoleSimpleVO::role_ship_id_sort)
        .var(u"level", &EquipmentRoleSimpleVO::level)
        .constructible();
}

rt::Value EquipmentRoleSimpleVO::hashMapKey() const {
    return role_item_id.isEmpty() ? rt::Value(item_id) : rt::Value(role_item_id);
}

rt::Ref<EquipmentRoleSimpleVO> EquipmentRoleSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<EquipmentRoleSimpleVO>();
    VOUtil::copyRow(*vo, object);
    VOUtil::completeFrom(*vo, game::common::StaticData::getInstance()->equipmentsStaticData()->getValueByKey(vo->hashMapKey()), object);
    return vo;
}

}  // namespace game::vo::fleet
