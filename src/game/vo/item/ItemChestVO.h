#pragma once
// An item of the kind "chests" of the item source, keyed by item_id.
#include "game/vo/item/ItemBasicVO.h"

namespace game::vo::item {

class ItemChestVO : public ItemBasicVO {
    RT_CLASS(ItemChestVO, ItemBasicVO)
public:
    // The role level from which the chest opens.
    std::uint32_t require_level = 0;
    // A new ItemChestVO from one source row (members copied by name).
    static rt::Ref<ItemChestVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::item
