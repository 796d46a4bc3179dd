#include "game/vo/corps/ItemCorpsVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/corps/ItemCorpsEffectVO.h"
#include "rt/Array.h"

namespace game::vo::corps {

RT_DEFINE_CLASS(ItemCorpsVO, "game.vo.corps.ItemCorpsVO") {
    c.var(u"level", &ItemCorpsVO::level)
        .var(u"effects", &ItemCorpsVO::effects)
        .var(u"effect_times", &ItemCorpsVO::effect_times)
        .var(u"direct_use", &ItemCorpsVO::direct_use)
        .constructible();
}

rt::Value ItemCorpsVO::hashMapKey() const {
    return role_item_id.isEmpty() ? rt::Value(item_id) : rt::Value(role_item_id);
}

rt::Ref<ItemCorpsVO> ItemCorpsVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ItemCorpsVO>();
    VOUtil::copyRow(*vo, object, {u"effects"});
    vo->effects = VOUtil::listOf<ItemCorpsEffectVO>(VOUtil::member(object, u"effects"));
    const rt::Ref<rt::Array> own = vo->effects;
    VOUtil::completeFrom(*vo, game::common::StaticData::getInstance()->corpsPropsStaticData()->getValueByKey(vo->hashMapKey()), object);
    if (own) vo->effects = own;
    return vo;
}

}  // namespace game::vo::corps
