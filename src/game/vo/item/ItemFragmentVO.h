#pragma once
// An item of the kind "fragments" of the item source, keyed by item_id.
#include <cstdint>

#include "game/vo/item/ItemBasicVO.h"

namespace game::vo::item {

class ItemFragmentVO : public ItemBasicVO {
    RT_CLASS(ItemFragmentVO, ItemBasicVO)
public:
    // The id of what the fragments compose into (an equipment, a stuff, a spirit or a blessing).
    std::uint32_t synthetic_id = 0;
    // The fragments one synthesis needs (amount holds those owned), the gold that completes the
    // integration (0: it cannot be bought) and the spirit one fragment decomposes into.
    std::uint32_t fragments = 0;
    std::uint32_t integrate_price = 0;
    std::uint32_t spirit = 0;
    // A new ItemFragmentVO from one source row (members copied by name).
    static rt::Ref<ItemFragmentVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::item
