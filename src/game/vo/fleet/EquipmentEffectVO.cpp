#include "game/vo/fleet/EquipmentEffectVO.h"


namespace game::vo::fleet {

RT_DEFINE_CLASS(EquipmentEffectVO, "game.vo.fleet.EquipmentEffectVO") {
    c.constructible();
}

}  // namespace game::vo::fleet
