#pragma once
// An equipment item as a role holds it (or, with no role_item_id, the static definition of a
// kind): keyed by role_item_id, or item_id when role_item_id is empty. baseEffects are the
// effects of its kind, index for index with effects: those of the definition of its item_id,
// or its own when the definition's list is empty or there is none. Both lists are the item's
// own objects (the tips sort them in place, which must never reorder a definition's list).
#include "game/vo/fleet/EquipmentSimpleVO.h"

namespace game::vo::fleet {

class EquipmentRoleSimpleVO : public EquipmentSimpleVO {
    RT_CLASS(EquipmentRoleSimpleVO, EquipmentSimpleVO)
public:
    std::uint32_t level = 0;
    std::uint32_t max_level = 0;
    std::uint32_t upgrade_coins = 0;
    std::uint32_t certain_price = 0;
    // The ship that wears the item; "0" when none does.
    rt::String role_ship_id = u"0";
    std::uint32_t sell_price = 0;
    std::uint32_t spirit = 0;

    rt::Value hashMapKey() const override;
    // 0 for a spare item (role_ship_id "0"), 1 for a worn one.
    std::uint32_t role_ship_id_sort() const;
    // 1 when the main model's selected ship has at least require_ship_level; 0 when it is
    // lower or no ship is selected.
    std::uint32_t can_equip_sort() const;

    // A new item from one reply row: the row's own values copied by name, the kind's fields
    // (texts, place, rarity, required level, source, exchange score, spirit, base effects)
    // from the definition of its item_id, the row's effects ordered by `add` descending as
    // text (9 before 10).
    static rt::Ref<EquipmentRoleSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::fleet
