#pragma once
// A general item ("props"), keyed by role_item_id (also when empty); the static entry of its
// item_id gives its series, texts, rarity and whether it can be used directly.
#include <cstdint>

#include "game/vo/item/ItemBasicVO.h"

namespace game::vo::item {

class ItemPropVO : public ItemBasicVO {
    RT_CLASS(ItemPropVO, ItemBasicVO)
public:
    std::int32_t series = 0;
    bool direct_use = false;

    rt::Value hashMapKey() const override;
    // A new ItemPropVO from one source row (members copied by name).
    static rt::Ref<ItemPropVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::item
