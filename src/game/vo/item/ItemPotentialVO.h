#pragma once
// An item of the kind "potential" of the item source, keyed by item_id.
#include "game/vo/item/ItemBasicVO.h"

namespace game::vo::item {

class ItemPotentialVO : public ItemBasicVO {
    RT_CLASS(ItemPotentialVO, ItemBasicVO)
public:
    // A new ItemPotentialVO from one source row (members copied by name).
    static rt::Ref<ItemPotentialVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::item
