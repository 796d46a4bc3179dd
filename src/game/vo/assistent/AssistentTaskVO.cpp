#include "game/vo/assistent/AssistentTaskVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::assistent {

RT_DEFINE_CLASS(AssistentTaskVO, "game.vo.assistent.AssistentTaskVO") {
    c.constructible();
}

rt::Ref<AssistentTaskVO> AssistentTaskVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<AssistentTaskVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::assistent
