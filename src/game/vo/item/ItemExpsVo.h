#pragma once
// An item of the kind "exps" of the item source, keyed by item_id.
#include "game/vo/item/ItemBasicVO.h"

namespace game::vo::item {

class ItemExpsVo : public ItemBasicVO {
    RT_CLASS(ItemExpsVo, ItemBasicVO)
public:
    // How many the role holds (a reply's books; 0 in the static table).

    // A new ItemExpsVo from one source row (members copied by name).
    static rt::Ref<ItemExpsVo> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::item
