#pragma once
// An item of the kind "maps" of the item source, keyed by item_id: a treasure map with its
// chance of success in per cent and the gold price of a certain result.
#include "game/vo/item/ItemBasicVO.h"
#include "rt/Array.h"

namespace game::vo::item {

class ItemMapVO : public ItemBasicVO {
    RT_CLASS(ItemMapVO, ItemBasicVO)
public:
    // The searched area, the candidate harbours and whether the map survives its use.
    rt::String scope = rt::String::empty();
    rt::Ref<rt::Array> harbors = rt::make<rt::Array>();
    bool is_reusable = false;
    std::uint32_t probability = 0;
    std::uint32_t certain_price = 0;
    // Whether the map can be used for a voyage now (a map the reply does not mark is usable).
    bool available = true;

    // A new ItemMapVO from one source row (members copied by name).
    static rt::Ref<ItemMapVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::item
