#include "game/vo/fleet/EquipmentSimpleVO.h"


namespace game::vo::fleet {

RT_DEFINE_CLASS(EquipmentSimpleVO, "game.vo.fleet.EquipmentSimpleVO", [](auto& c) {
    c.template base<game::vo::item::ItemBasicVO>()
        .constructible();
})

}  // namespace game::vo::fleet
