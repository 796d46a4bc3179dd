#pragma once
// An equipment item.
#include "game/vo/item/ItemBasicVO.h"

namespace game::vo::fleet {

class EquipmentSimpleVO : public game::vo::item::ItemBasicVO {
    RT_CLASS(EquipmentSimpleVO)
public:
};

}  // namespace game::vo::fleet
