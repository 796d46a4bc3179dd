#include "game/vo/war/WarBuffVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::war {

RT_DEFINE_CLASS(WarBuffVO, "game.vo.war.WarBuffVO") {
    c
        .var(u"level", &WarBuffVO::level)
        .var(u"effect_value", &WarBuffVO::effect_value)
        .constructible();
}

rt::Ref<WarBuffVO> WarBuffVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<WarBuffVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::war
