#pragma once
// A battle prop, both as a row of the prop table and as a prop the player owns; keyed by
// role_item_id, or item_id when role_item_id is empty or null: its level, its effects
// (ItemCorpsEffectVO), whether it acts on the own ship at once, how often it acts, its top level.
#include <cstdint>

#include "game/vo/item/ItemBasicVO.h"
#include "rt/Forward.h"

namespace game::vo::corps {

class ItemCorpsVO : public game::vo::item::ItemBasicVO {
    RT_CLASS(ItemCorpsVO, game::vo::item::ItemBasicVO)
public:
    std::int32_t level = 0;
    // Null unless the source row carries a non-empty list.
    rt::Ref<rt::Array> effects;
    bool direct_use = false;
    std::uint32_t effect_times = 0;
    std::uint32_t max_level = 0;

    rt::Value hashMapKey() const override;
    // A new ItemCorpsVO from one source row: members copied by name; the descriptive fields
    // (introduction, name, rare, title, source, max_level, direct_use, effect_times) from the
    // prop table's row of the same item_id when there is one, the level always the row's own;
    // the effects as ItemCorpsEffectVO.
    static rt::Ref<ItemCorpsVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::corps
