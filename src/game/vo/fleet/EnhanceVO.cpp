#include "game/vo/fleet/EnhanceVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::fleet {

RT_DEFINE_CLASS(EnhanceVO, "game.vo.fleet.EnhanceVO") { c.constructible(); }

rt::Ref<EnhanceVO> EnhanceVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<EnhanceVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::fleet
