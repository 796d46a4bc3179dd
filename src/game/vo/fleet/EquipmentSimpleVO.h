#pragma once
// An equipment item: where a ship wears it, the ship level it needs and its effects
// (EquipmentEffectVO; an empty list when it has none).
#include <cstdint>

#include "game/vo/item/ItemBasicVO.h"

namespace rt {
class Array;
}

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
    std::uint32_t require_ship_level = 0;
    rt::Ref<rt::Array> effects;
};

}  // namespace game::vo::fleet
