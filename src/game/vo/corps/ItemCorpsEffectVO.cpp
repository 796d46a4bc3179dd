/*
 * Turns one source row into a bonus effect: getInstanceByObject makes a new object and lets
 * VOUtil::copyRow fill it by member name. The effects list of an ItemCorpsVO is made of this type.
 */
#include "game/vo/corps/ItemCorpsEffectVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::corps {

RT_DEFINE_CLASS(ItemCorpsEffectVO, "game.vo.corps.ItemCorpsEffectVO") {
    c.var(u"effect_times", &ItemCorpsEffectVO::effect_times)
        .var(u"effect", &ItemCorpsEffectVO::effect)
        .var(u"title", &ItemCorpsEffectVO::title)
        .var(u"add", &ItemCorpsEffectVO::add)
        .var(u"effect_value", &ItemCorpsEffectVO::effect_value)
        .constructible();
}

rt::Ref<ItemCorpsEffectVO> ItemCorpsEffectVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ItemCorpsEffectVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::corps
