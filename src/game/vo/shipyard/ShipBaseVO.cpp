#include "game/vo/shipyard/ShipBaseVO.h"


namespace game::vo::shipyard {

RT_DEFINE_CLASS(ShipBaseVO, "game.vo.shipyard.ShipBaseVO") {
    c.constructible();
}

}  // namespace game::vo::shipyard
