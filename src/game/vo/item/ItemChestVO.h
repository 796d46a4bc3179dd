#pragma once
// An item of the kind "chests" of the item source, keyed by item_id.
#include "game/vo/item/ItemBasicVO.h"

namespace game::vo::item {

class ItemChestVO : public ItemBasicVO {
    RT_CLASS(ItemChestVO, ItemBasicVO)
public:
    // A new ItemChestVO from one source row (members copied by name).
    static rt::Ref<ItemChestVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::item
