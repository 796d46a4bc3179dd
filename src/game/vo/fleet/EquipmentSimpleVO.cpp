#include "game/vo/fleet/EquipmentSimpleVO.h"

#include "rt/Array.h"

namespace game::vo::fleet {

RT_DEFINE_CLASS(EquipmentSimpleVO, "game.vo.fleet.EquipmentSimpleVO") {
    c.var(u"place", &EquipmentSimpleVO::place)
        .var(u"require_ship_level", &EquipmentSimpleVO::require_ship_level)
        .var(u"effects", &EquipmentSimpleVO::effects)
        .constructible();
}

}  // namespace game::vo::fleet
