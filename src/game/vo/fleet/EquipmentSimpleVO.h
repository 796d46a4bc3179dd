#pragma once
// An equipment item.
#include "game/vo/item/ItemBasicVO.h"

namespace game::vo::fleet {

class EquipmentSimpleVO : public game::vo::item::ItemBasicVO {
    RT_CLASS(EquipmentSimpleVO, game::vo::item::ItemBasicVO)
public:
};

}  // namespace game::vo::fleet
