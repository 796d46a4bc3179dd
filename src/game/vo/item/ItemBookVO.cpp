#include "game/vo/item/ItemBookVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::item {

RT_DEFINE_CLASS(ItemBookVO, "game.vo.item.ItemBookVO") {
    c.constructible();
}

rt::Ref<ItemBookVO> ItemBookVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ItemBookVO>();
    VOUtil::copyRow(*vo, object);
    VOUtil::completeFrom(*vo, game::common::StaticData::getInstance()->booksStaticData()->getValueByKey(vo->hashMapKey()), object);
    return vo;
}

}  // namespace game::vo::item
