#pragma once
// An item of the kind "designs" of the item source, keyed by item_id: the plans of the ship
// ship_id, the highest rarity it builds and the stuffs it takes of each part. An owned design
// also carries whether it can be built now (available), its coin price, its weight limit with
// the limit after one more weight purchase and that purchase's gold price, and the stuffs
// already built into it (one per slot, ordered by sort_category).
#include <cstdint>

#include "game/vo/item/ItemBasicVO.h"
#include "rt/Array.h"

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
    bool available = false;
    std::uint32_t price_coins = 0;
    std::uint32_t max_weight = 0;
    std::uint32_t current_weight = 0;
    std::uint32_t next_weight = 0;
    bool is_allow_golds = false;
    std::uint32_t weight_golds = 0;
    // ItemStuffVO entries, each the static stuff completed by its row.
    rt::Ref<rt::Array> stuffs = rt::make<rt::Array>();

    // 0 when the design can be built, 1 otherwise (the design list's order).
    std::int32_t sort_available() const { return available ? 0 : 1; }

    // The most slots (and so built stuffs) a design has, eight boards of the shipyard's grid: the
    // slot counts and stuff amounts of a row are cut to it (a -1 would otherwise read as 4294967295).
    static constexpr std::uint32_t MAX_SLOTS = 64;

    // A new ItemDesignVO from one source row (members copied by name). The row's "stuffs" rows
    // become copies of their static stuffs completed by the row; a row that is no object or
    // names an unknown stuff is left out.
    static rt::Ref<ItemDesignVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::item
