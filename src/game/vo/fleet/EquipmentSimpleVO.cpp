#include "game/vo/fleet/EquipmentSimpleVO.h"


namespace game::vo::fleet {

RT_DEFINE_CLASS(EquipmentSimpleVO, "game.vo.fleet.EquipmentSimpleVO") {
    c.constructible();
}

}  // namespace game::vo::fleet
