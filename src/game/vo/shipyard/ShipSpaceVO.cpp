#include "game/vo/shipyard/ShipSpaceVO.h"


namespace game::vo::shipyard {

RT_DEFINE_CLASS(ShipSpaceVO, "game.vo.shipyard.ShipSpaceVO") {
    c.var(u"category", &ShipSpaceVO::category).constructible();
}

}  // namespace game::vo::shipyard
