#include "game/vo/shipyard/ShipSpaceVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::shipyard {

RT_DEFINE_CLASS(ShipSpaceVO, "game.vo.shipyard.ShipSpaceVO") {
    c.var(u"category", &ShipSpaceVO::category).constructible();
}

rt::Ref<ShipSpaceVO> ShipSpaceVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ShipSpaceVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::shipyard
