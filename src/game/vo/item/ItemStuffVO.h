#pragma once
// An item of the kind "stuffs" of the item source, keyed by item_id: a ship construction stuff,
// the part of a ship it builds (design_set, one of the kind constants) and what it adds.
#include <cstdint>

#include "game/vo/item/ItemBasicVO.h"

namespace game::vo::item {

class ItemStuffVO : public ItemBasicVO {
    RT_CLASS(ItemStuffVO, ItemBasicVO)
public:
    static constexpr const char16_t* SAILS = u"SAILS";
    static constexpr const char16_t* DECK = u"DECK";
    static constexpr const char16_t* CANNON = u"CANNON";
    static constexpr const char16_t* SPACE = u"SPACE";
    static constexpr const char16_t* SAILORS = u"SAILORS";
    static constexpr const char16_t* SUPPLIES = u"SUPPLIES";
    static constexpr const char16_t* ALL = u"ALL";

    rt::String design_set = rt::String::empty();
    std::uint32_t attack = 0;
    std::uint32_t defence = 0;
    std::uint32_t speed = 0;
    std::uint32_t space = 0;
    std::uint32_t sailors = 0;
    std::uint32_t supplies = 0;
    std::uint32_t dodge_rate = 0;
    std::uint32_t crit_rate = 0;
    std::uint32_t hit_rate = 0;
    std::uint32_t trick_attack_multiply = 0;  // a percentage
    std::uint32_t weight = 0;
    std::int32_t anti_crit_rate = 0;
    // (amount: units of the role's stack, 0: none owned, offered for purchase.) The board slot
    // a stuff stands for, the gold price of one unit and the VIP level that may buy it.
    std::uint32_t index = 0;
    std::uint32_t univalent = 0;
    std::uint32_t require_vip = 0;
    // The spirit one unit decomposes into.
    std::uint32_t spirit = 0;

    // The rank of the design set: SAILS 1, DECK 2, CANNON 3, SPACE 4, any other 0.
    std::int32_t sort_category() const;

    // A new ItemStuffVO from one source row (members copied by name).
    static rt::Ref<ItemStuffVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::item
