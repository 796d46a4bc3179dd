#include "game/vo/shipyard/ShipSpiritInfoVO.h"


namespace game::vo::shipyard {

RT_DEFINE_CLASS(ShipSpiritInfoVO, "game.vo.shipyard.ShipSpiritInfoVO") {
    c.constructible();
}

}  // namespace game::vo::shipyard
