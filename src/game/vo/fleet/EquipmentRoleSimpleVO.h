#pragma once
// An equipment item as a role holds it, keyed by role_item_id, or item_id when role_item_id is empty.
#include "game/vo/fleet/EquipmentSimpleVO.h"

namespace game::vo::fleet {

class EquipmentRoleSimpleVO : public EquipmentSimpleVO {
    RT_CLASS(EquipmentRoleSimpleVO, EquipmentSimpleVO)
public:
    // The equipment list's sort keys: the ship that carries it first, and the item's level.
    rt::Value role_ship_id_sort;
    std::uint32_t level = 0;

    rt::Value hashMapKey() const override;
    // A new EquipmentRoleSimpleVO from one source row (members copied by name).
    static rt::Ref<EquipmentRoleSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::fleet
