#include "game/vo/item/ItemChestVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::item {

RT_DEFINE_CLASS(ItemChestVO, "game.vo.item.ItemChestVO") {
    c.var(u"require_level", &ItemChestVO::require_level).constructible();
}

rt::Ref<ItemChestVO> ItemChestVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ItemChestVO>();
    VOUtil::copyRow(*vo, object);
    VOUtil::completeFrom(*vo, game::common::StaticData::getInstance()->chestsStaticData()->getValueByKey(vo->hashMapKey()), object);
    return vo;
}

}  // namespace game::vo::item
