#pragma once
// An equipment item as a role holds it, keyed by role_item_id, or item_id when role_item_id is empty.
// baseEffects are its effects without strengthening, index for index with effects: those of the
// static item of its item_id, or its own when the static list is empty. Both lists are the
// item's own (a sort of one never reorders the static item's).
#include "game/vo/fleet/EquipmentSimpleVO.h"

namespace game::vo::fleet {

class EquipmentRoleSimpleVO : public EquipmentSimpleVO {
    RT_CLASS(EquipmentRoleSimpleVO, EquipmentSimpleVO)
public:
    // The equipment list's sort keys: the ship that carries it first, and the item's level.
    rt::Value role_ship_id_sort;
    std::uint32_t level = 0;
    rt::Ref<rt::Array> baseEffects;

    rt::Value hashMapKey() const override;
    // A new EquipmentRoleSimpleVO from one source row (members copied by name, the effects as
    // EquipmentEffectVO, the rest completed from the static item).
    static rt::Ref<EquipmentRoleSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::fleet
