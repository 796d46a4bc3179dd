#include "game/vo/item/ItemDesignVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::item {

RT_DEFINE_CLASS(ItemDesignVO, "game.vo.item.ItemDesignVO") {
    c.constructible();
}

rt::Ref<ItemDesignVO> ItemDesignVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ItemDesignVO>();
    VOUtil::copyRow(*vo, object);
    VOUtil::completeFrom(*vo, game::common::StaticData::getInstance()->designsStaticData()->getValueByKey(vo->hashMapKey()), object);
    return vo;
}

}  // namespace game::vo::item
