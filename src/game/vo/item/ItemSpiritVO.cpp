#include "game/vo/item/ItemSpiritVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::item {

RT_DEFINE_CLASS(ItemSpiritVO, "game.vo.item.ItemSpiritVO") {
    c.var(u"spirit_level", &ItemSpiritVO::spirit_level).var(u"amount", &ItemSpiritVO::amount).constructible();
}

rt::Ref<ItemSpiritVO> ItemSpiritVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ItemSpiritVO>();
    VOUtil::copyRow(*vo, object);
    VOUtil::completeFrom(*vo, game::common::StaticData::getInstance()->spiritsStaticData()->getValueByKey(vo->hashMapKey()), object);
    return vo;
}

}  // namespace game::vo::item
