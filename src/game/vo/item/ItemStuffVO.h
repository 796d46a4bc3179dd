#pragma once
// An item of the kind "stuffs" of the item source, keyed by item_id.
#include "game/vo/item/ItemBasicVO.h"

namespace game::vo::item {

class ItemStuffVO : public ItemBasicVO {
    RT_CLASS(ItemStuffVO, ItemBasicVO)
public:
    // A new ItemStuffVO from one source row (members copied by name).
    static rt::Ref<ItemStuffVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::item
