/*
 * Makes a new boss record and leaves the reading of the whole row to fill; only is_allow_attack is
 * added by this class.
 */
#include "game/vo/VOUtil.h"
#include "game/vo/corps/CorpsBossInfoVO.h"

namespace game::vo::corps {

RT_DEFINE_CLASS(CorpsBossInfoVO, "game.vo.corps.CorpsBossInfoVO") {
    c.var(u"is_allow_attack", &CorpsBossInfoVO::is_allow_attack).constructible();
}

rt::Ref<CorpsBossInfoVO> CorpsBossInfoVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<CorpsBossInfoVO>(object);
    auto vo = rt::make<CorpsBossInfoVO>();
    fill(*vo, object);
    return vo;
}

}  // namespace game::vo::corps
