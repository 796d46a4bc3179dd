#include "game/vo/shipyard/ShipBaseVO.h"


namespace game::vo::shipyard {

RT_DEFINE_CLASS(ShipBaseVO, "game.vo.shipyard.ShipBaseVO") {
    c.var(u"speed", &ShipBaseVO::speed)
        .var(u"sailors", &ShipBaseVO::sailors)
        .var(u"supplies", &ShipBaseVO::supplies)
        .var(u"attack", &ShipBaseVO::attack)
        .var(u"defence", &ShipBaseVO::defence)
        .constructible();
}

}  // namespace game::vo::shipyard
