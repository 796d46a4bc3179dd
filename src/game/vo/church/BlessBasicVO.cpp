#include "game/vo/church/BlessBasicVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::church {

RT_DEFINE_CLASS(BlessBasicVO, "game.vo.church.BlessBasicVO") {
    c.constructible();
}

rt::Ref<BlessBasicVO> BlessBasicVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<BlessBasicVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::church
