#pragma once
// A blessing item, keyed by item_id.
#include "game/vo/item/ItemBasicVO.h"

namespace game::vo::church {

class BlessBasicVO : public game::vo::item::ItemBasicVO {
    RT_CLASS(BlessBasicVO, game::vo::item::ItemBasicVO)
public:
    // A new BlessBasicVO from one source row (members copied by name).
    static rt::Ref<BlessBasicVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::church
