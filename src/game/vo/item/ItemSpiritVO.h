#pragma once
// An item of the kind "spirits" of the item source, keyed by item_id.
#include <cstdint>

#include "game/vo/item/ItemBasicVO.h"

namespace game::vo::item {

class ItemSpiritVO : public ItemBasicVO {
    RT_CLASS(ItemSpiritVO, ItemBasicVO)
public:
    std::uint32_t spirit_level = 0;
    // How many of the item the player holds (owned items).

    // A new ItemSpiritVO from one source row (members copied by name).
    static rt::Ref<ItemSpiritVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::item
