#include "game/vo/assistent/AssistentInviteRewardSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::assistent {

RT_DEFINE_CLASS(AssistentInviteRewardSimpleVO, "game.vo.assistent.AssistentInviteRewardSimpleVO") {
    using V = AssistentInviteRewardSimpleVO;
    c.var(u"level", &V::level).var(u"amount", &V::amount).var(u"current", &V::current).var(u"limit", &V::limit).constructible();
}

rt::Ref<AssistentInviteRewardSimpleVO> AssistentInviteRewardSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<AssistentInviteRewardSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::assistent
