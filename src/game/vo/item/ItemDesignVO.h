#pragma once
// An item of the kind "designs" of the item source, keyed by item_id.
#include "game/vo/item/ItemBasicVO.h"

namespace game::vo::item {

class ItemDesignVO : public ItemBasicVO {
    RT_CLASS(ItemDesignVO, ItemBasicVO)
public:
    // A new ItemDesignVO from one source row (members copied by name).
    static rt::Ref<ItemDesignVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::item
