#pragma once
// An item of the guild battle, keyed by role_item_id, or item_id when role_item_id is empty or null:
// its level, its effects (ItemCorpsEffectVO), how often it acts and whether it acts on use.
#include <cstdint>

#include "game/vo/item/ItemBasicVO.h"

namespace rt {
class Array;
}

namespace game::vo::corps {

class ItemCorpsVO : public game::vo::item::ItemBasicVO {
    RT_CLASS(ItemCorpsVO, game::vo::item::ItemBasicVO)
public:
    std::int32_t level = 0;
    rt::Ref<rt::Array> effects;
    std::uint32_t effect_times = 0;
    bool direct_use = false;

    rt::Value hashMapKey() const override;
    // A new ItemCorpsVO from one source row (members copied by name, the effects as
    // ItemCorpsEffectVO, the rest completed from the static item).
    static rt::Ref<ItemCorpsVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::corps
