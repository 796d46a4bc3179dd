#include "game/vo/war/WarDeclareInfoSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::war {

RT_DEFINE_CLASS(WarDeclareInfoSimpleVO, "game.vo.war.WarDeclareInfoSimpleVO") {
    c
        .var(u"harbor_id", &WarDeclareInfoSimpleVO::harbor_id)
        .constructible();
}

rt::Ref<WarDeclareInfoSimpleVO> WarDeclareInfoSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<WarDeclareInfoSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::war
