#pragma once
// An item of the kind "maps" of the item source, keyed by item_id.
#include "game/vo/item/ItemBasicVO.h"

namespace game::vo::item {

class ItemMapVO : public ItemBasicVO {
    RT_CLASS(ItemMapVO, ItemBasicVO)
public:
    // A new ItemMapVO from one source row (members copied by name).
    static rt::Ref<ItemMapVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::item
