#pragma once
// An equipment item: where a ship wears it, the ship level it needs and its effects
// (EquipmentEffectVO; an empty list when it has none). Keyed by item_id.
#include <cstdint>

#include "game/vo/item/ItemBasicVO.h"
#include "rt/Array.h"

namespace game::vo::fleet {

class EquipmentSimpleVO : public game::vo::item::ItemBasicVO {
    RT_CLASS(EquipmentSimpleVO, game::vo::item::ItemBasicVO)
public:
    static constexpr const char16_t* WEAPON = u"WEAPON";
    static constexpr const char16_t* ARMOR = u"ARMOR";
    static constexpr const char16_t* HEAD = u"HEAD";
    static constexpr const char16_t* POOP = u"POOP";
    static constexpr const char16_t* BLESS = u"BLESS";

    rt::String place = rt::String::empty();
    rt::String place_title = rt::String::empty();
    std::uint32_t require_ship_level = 0;
    rt::Ref<rt::Array> effects = rt::make<rt::Array>();
    rt::Ref<rt::Array> baseEffects = rt::make<rt::Array>();

    // A new item copied by name; a row that holds `effects` gives the list of its entries
    // (EquipmentEffectVO, in the row's order; entries that are not objects are left out).
    static rt::Ref<EquipmentSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::fleet
