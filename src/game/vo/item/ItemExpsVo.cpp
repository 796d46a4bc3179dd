#include "game/vo/item/ItemExpsVo.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::item {

RT_DEFINE_CLASS(ItemExpsVo, "game.vo.item.ItemExpsVo") {
    c.var(u"amount", &ItemExpsVo::amount).constructible();
}

rt::Ref<ItemExpsVo> ItemExpsVo::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ItemExpsVo>();
    VOUtil::copyRow(*vo, object);
    VOUtil::completeFrom(*vo, game::common::StaticData::getInstance()->expsStaticData()->getValueByKey(vo->hashMapKey()), object);
    return vo;
}

}  // namespace game::vo::item
