#include "game/vo/item/ItemStuffVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::item {

RT_DEFINE_CLASS(ItemStuffVO, "game.vo.item.ItemStuffVO") {
    c.var(u"design_set", &ItemStuffVO::design_set)
        .var(u"attack", &ItemStuffVO::attack)
        .var(u"defence", &ItemStuffVO::defence)
        .var(u"speed", &ItemStuffVO::speed)
        .var(u"space", &ItemStuffVO::space)
        .var(u"sailors", &ItemStuffVO::sailors)
        .var(u"supplies", &ItemStuffVO::supplies)
        .var(u"dodge_rate", &ItemStuffVO::dodge_rate)
        .var(u"crit_rate", &ItemStuffVO::crit_rate)
        .var(u"hit_rate", &ItemStuffVO::hit_rate)
        .var(u"trick_attack_multiply", &ItemStuffVO::trick_attack_multiply)
        .var(u"weight", &ItemStuffVO::weight)
        .var(u"anti_crit_rate", &ItemStuffVO::anti_crit_rate)
        .constructible();
}

rt::Ref<ItemStuffVO> ItemStuffVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ItemStuffVO>();
    VOUtil::copyRow(*vo, object);
    VOUtil::completeFrom(*vo, game::common::StaticData::getInstance()->stuffsStaticData()->getValueByKey(vo->hashMapKey()), object);
    return vo;
}

}  // namespace game::vo::item
