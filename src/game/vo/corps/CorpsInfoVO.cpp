#include "game/vo/corps/CorpsInfoVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::corps {

RT_DEFINE_CLASS(CorpsInfoVO, "game.vo.corps.CorpsInfoVO") {
    c
        .var(u"fort_id", &CorpsInfoVO::fort_id)
        .var(u"attack_cd", &CorpsInfoVO::attack_cd)
        .var(u"left_sailors", &CorpsInfoVO::left_sailors)
        .var(u"bloods", &CorpsInfoVO::bloods)
        .constructible();
}

rt::Ref<CorpsInfoVO> CorpsInfoVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<CorpsInfoVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::corps
