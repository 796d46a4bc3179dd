#include "game/vo/assistent/AssistentOnlineRewardSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::assistent {

RT_DEFINE_CLASS(AssistentOnlineRewardSimpleVO, "game.vo.assistent.AssistentOnlineRewardSimpleVO") {
    c.constructible();
}

rt::Ref<AssistentOnlineRewardSimpleVO> AssistentOnlineRewardSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<AssistentOnlineRewardSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::assistent
