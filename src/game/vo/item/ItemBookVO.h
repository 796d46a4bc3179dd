#pragma once
// An item of the kind "books" of the item source, keyed by item_id.
#include "game/vo/item/ItemBasicVO.h"

namespace game::vo::item {

class ItemBookVO : public ItemBasicVO {
    RT_CLASS(ItemBookVO, ItemBasicVO)
public:
    std::uint32_t spirit_level = 0;
    // A new ItemBookVO from one source row (members copied by name).
    static rt::Ref<ItemBookVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::item
