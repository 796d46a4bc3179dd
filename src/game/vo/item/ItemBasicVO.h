#pragma once
// The base of every item: its static id, the role's own item id and the texts shown for it.
// The kind constants are compared with the kind argument of StaticData::getItemData.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::item {

class ItemBasicVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(ItemBasicVO, rt::Object)
public:
    static constexpr const char16_t* CHESTS = u"CHEST";
    static constexpr const char16_t* PROPS = u"PROPS";
    static constexpr const char16_t* FRAGMENTS = u"FRAGMENT";
    static constexpr const char16_t* EQUIPMENTS = u"EQUIPMENT";
    static constexpr const char16_t* MAPS = u"MAP";
    static constexpr const char16_t* DESIGNS = u"DESIGN";
    static constexpr const char16_t* STUFFS = u"STUFF";
    static constexpr const char16_t* BLESSING = u"BLESSING";
    static constexpr const char16_t* MIRACLE = u"MIRACLE";
    static constexpr const char16_t* SHIP = u"SHIP";
    static constexpr const char16_t* EXPS = u"EXPS";

    std::uint32_t item_id = 0;
    rt::String role_item_id = rt::String::empty();
    rt::String name = rt::String::empty();
    rt::String introduction = rt::String::empty();
    std::int32_t rare = 0;
    rt::String title = rt::String::empty();

    rt::Value hashMapKey() const override;
};

}  // namespace game::vo::item
