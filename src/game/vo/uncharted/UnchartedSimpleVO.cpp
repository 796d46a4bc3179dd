#include "game/vo/uncharted/UnchartedSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::uncharted {

RT_DEFINE_CLASS(UnchartedSimpleVO, "game.vo.uncharted.UnchartedSimpleVO") {
    c.var(u"uncharted_id", &UnchartedSimpleVO::uncharted_id)
        .var(u"row", &UnchartedSimpleVO::row)
        .var(u"col", &UnchartedSimpleVO::col)
        .var(u"offset_x", &UnchartedSimpleVO::offset_x)
        .var(u"offset_y", &UnchartedSimpleVO::offset_y)
        .constructible();
}

rt::Ref<UnchartedSimpleVO> UnchartedSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<UnchartedSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::uncharted
