/*
 * Reads one fort bonus from a row by name. CorpsFortVO builds these for its effects list and joins
 * their effect_title texts into the fort's display text.
 */
#include "game/vo/corps/CorpsFortEffectVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::corps {

RT_DEFINE_CLASS(CorpsFortEffectVO, "game.vo.corps.CorpsFortEffectVO") {
    c.var(u"effect", &CorpsFortEffectVO::effect)
        .var(u"effect_value", &CorpsFortEffectVO::effect_value)
        .var(u"effect_title", &CorpsFortEffectVO::effect_title)
        .constructible();
}

rt::Ref<CorpsFortEffectVO> CorpsFortEffectVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<CorpsFortEffectVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::corps
