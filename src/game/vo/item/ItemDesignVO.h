#pragma once
// An item of the kind "designs" of the item source, keyed by item_id: the plans of the ship
// ship_id, the highest rarity it builds and the stuffs it takes of each part.
#include <cstdint>

#include "game/vo/item/ItemBasicVO.h"

namespace game::vo::item {

class ItemDesignVO : public ItemBasicVO {
    RT_CLASS(ItemDesignVO, ItemBasicVO)
public:
    std::uint32_t ship_id = 0;
    std::int32_t max_rare = 0;
    std::uint32_t sails = 0;
    std::uint32_t deck = 0;
    std::uint32_t cannon = 0;
    std::uint32_t space = 0;

    // A new ItemDesignVO from one source row (members copied by name).
    static rt::Ref<ItemDesignVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::item
