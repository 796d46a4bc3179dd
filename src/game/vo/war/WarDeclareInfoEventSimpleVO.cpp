#include "game/vo/war/WarDeclareInfoEventSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::war {

RT_DEFINE_CLASS(WarDeclareInfoEventSimpleVO, "game.vo.war.WarDeclareInfoEventSimpleVO") {
    c
        .var(u"title", &WarDeclareInfoEventSimpleVO::title)
        .var(u"time", &WarDeclareInfoEventSimpleVO::time)
        .constructible();
}

rt::Ref<WarDeclareInfoEventSimpleVO> WarDeclareInfoEventSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<WarDeclareInfoEventSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::war
