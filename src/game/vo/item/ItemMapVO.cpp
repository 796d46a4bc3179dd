#include "game/vo/item/ItemMapVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::item {

RT_DEFINE_CLASS(ItemMapVO, "game.vo.item.ItemMapVO") {
    c.var(u"probability", &ItemMapVO::probability).var(u"certain_price", &ItemMapVO::certain_price)
        .var(u"available", &ItemMapVO::available)
        .constructible();
}

rt::Ref<ItemMapVO> ItemMapVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ItemMapVO>();
    VOUtil::copyRow(*vo, object);
    VOUtil::completeFrom(*vo, game::common::StaticData::getInstance()->mapsStaticData()->getValueByKey(vo->hashMapKey()), object);
    return vo;
}

}  // namespace game::vo::item
