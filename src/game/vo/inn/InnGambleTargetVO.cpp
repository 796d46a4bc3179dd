/*
 * Builds the target of the gamble host's line by copying registered members by name; InnGambleVO
 * calls it when a reply holds a target key.
 */
#include "game/vo/inn/InnGambleTargetVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::inn {

RT_DEFINE_CLASS(InnGambleTargetVO, "game.vo.inn.InnGambleTargetVO") {
    c.var(u"target_id", &InnGambleTargetVO::target_id)
        .var(u"harbor_id", &InnGambleTargetVO::harbor_id)
        .var(u"category", &InnGambleTargetVO::category)
        .constructible();
}

rt::Ref<InnGambleTargetVO> InnGambleTargetVO::getInstance(const rt::Value& object) {
    auto vo = rt::make<InnGambleTargetVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::inn
