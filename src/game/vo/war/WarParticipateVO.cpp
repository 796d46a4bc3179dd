#include "game/vo/war/WarParticipateVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::war {

RT_DEFINE_CLASS(WarParticipateVO, "game.vo.war.WarParticipateVO") {
    c
        .var(u"war_id", &WarParticipateVO::war_id)
        .var(u"harbor_id", &WarParticipateVO::harbor_id)
        .constructible();
}

rt::Ref<WarParticipateVO> WarParticipateVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<WarParticipateVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::war
