#include "game/vo/war/WarMemberSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::war {

RT_DEFINE_CLASS(WarMemberSimpleVO, "game.vo.war.WarMemberSimpleVO") {
    c
        .var(u"user_id", &WarMemberSimpleVO::user_id)
        .var(u"nickname", &WarMemberSimpleVO::nickname)
        .constructible();
}

rt::Ref<WarMemberSimpleVO> WarMemberSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<WarMemberSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::war
