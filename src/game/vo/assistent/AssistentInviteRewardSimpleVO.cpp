#include "game/vo/assistent/AssistentInviteRewardSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::assistent {

RT_DEFINE_CLASS(AssistentInviteRewardSimpleVO, "game.vo.assistent.AssistentInviteRewardSimpleVO") {
    c.constructible();
}

rt::Ref<AssistentInviteRewardSimpleVO> AssistentInviteRewardSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<AssistentInviteRewardSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::assistent
