#include "game/vo/war/WarTargetSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::war {

RT_DEFINE_CLASS(WarTargetSimpleVO, "game.vo.war.WarTargetSimpleVO") {
    c
        .var(u"target_id", &WarTargetSimpleVO::target_id)
        .var(u"title", &WarTargetSimpleVO::title)
        .constructible();
}

rt::Ref<WarTargetSimpleVO> WarTargetSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<WarTargetSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::war
