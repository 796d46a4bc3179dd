#pragma once
// An item of the kind "fragments" of the item source, keyed by item_id.
#include "game/vo/item/ItemBasicVO.h"

namespace game::vo::item {

class ItemFragmentVO : public ItemBasicVO {
    RT_CLASS(ItemFragmentVO, ItemBasicVO)
public:
    // A new ItemFragmentVO from one source row (members copied by name).
    static rt::Ref<ItemFragmentVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::item
