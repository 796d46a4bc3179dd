/*
 * Builds the rapid offer from a reply object by copying its members by name into a new record;
 * EnhanceVO calls this for the reply's `rapid` member when that is an object.
 */
#include "game/vo/fleet/EnhanceRapidVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::fleet {

RT_DEFINE_CLASS(EnhanceRapidVO, "game.vo.fleet.EnhanceRapidVO") {
    c.var(u"coins", &EnhanceRapidVO::coins)
        .var(u"military", &EnhanceRapidVO::military)
        .var(u"addition_exp", &EnhanceRapidVO::addition_exp)
        .var(u"need_time", &EnhanceRapidVO::need_time)
        .constructible();
}

rt::Ref<EnhanceRapidVO> EnhanceRapidVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<EnhanceRapidVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::fleet
