#include "game/vo/shipyard/ShipBaseVO.h"


namespace game::vo::shipyard {

RT_DEFINE_CLASS(ShipBaseVO, "game.vo.shipyard.ShipBaseVO", [](auto& c) {
    c.constructible();
})

}  // namespace game::vo::shipyard
