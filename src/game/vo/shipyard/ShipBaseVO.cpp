#include "game/vo/shipyard/ShipBaseVO.h"


namespace game::vo::shipyard {

RT_DEFINE_CLASS(ShipBaseVO, "game.vo.shipyard.ShipBaseVO") {
    c.var(u"speed", &ShipBaseVO::speed).constructible();
}

}  // namespace game::vo::shipyard
