#pragma once
// An item of the guild battle, keyed by role_item_id, or item_id when role_item_id is empty or null.
#include "game/vo/item/ItemBasicVO.h"

namespace game::vo::corps {

class ItemCorpsVO : public game::vo::item::ItemBasicVO {
    RT_CLASS(ItemCorpsVO, game::vo::item::ItemBasicVO)
public:
    rt::Value hashMapKey() const override;
    // A new ItemCorpsVO from one source row (members copied by name).
    static rt::Ref<ItemCorpsVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::corps
