#include "game/vo/item/ItemStuffVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::item {

RT_DEFINE_CLASS(ItemStuffVO, "game.vo.item.ItemStuffVO") {
    c.constructible();
}

rt::Ref<ItemStuffVO> ItemStuffVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ItemStuffVO>();
    VOUtil::copyRow(*vo, object);
    VOUtil::completeFrom(*vo, game::common::StaticData::getInstance()->stuffsStaticData()->getValueByKey(vo->hashMapKey()), object);
    return vo;
}

}  // namespace game::vo::item
