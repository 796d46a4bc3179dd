#include "game/vo/corps/CorpsBossInfoVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::corps {

RT_DEFINE_CLASS(CorpsBossInfoVO, "game.vo.corps.CorpsBossInfoVO") {
    c
        .var(u"boss_id", &CorpsBossInfoVO::boss_id)
        .var(u"life", &CorpsBossInfoVO::life)
        .constructible();
}

rt::Ref<CorpsBossInfoVO> CorpsBossInfoVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<CorpsBossInfoVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::corps
