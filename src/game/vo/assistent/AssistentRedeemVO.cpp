#include "game/vo/assistent/AssistentRedeemVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::assistent {

RT_DEFINE_CLASS(AssistentRedeemVO, "game.vo.assistent.AssistentRedeemVO") {
    c.constructible();
}

rt::Ref<AssistentRedeemVO> AssistentRedeemVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<AssistentRedeemVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::assistent
