#include "game/vo/autotrade/RouteVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::autotrade {

RT_DEFINE_CLASS(RouteVO, "game.vo.autotrade.RouteVO") { c.constructible(); }

rt::Ref<RouteVO> RouteVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<RouteVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::autotrade
