#include "game/vo/item/ItemPotentialVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::item {

RT_DEFINE_CLASS(ItemPotentialVO, "game.vo.item.ItemPotentialVO") {
    c.constructible();
}

rt::Ref<ItemPotentialVO> ItemPotentialVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ItemPotentialVO>();
    VOUtil::copyRow(*vo, object);
    VOUtil::completeFrom(*vo, game::common::StaticData::getInstance()->potentialStaticData()->getValueByKey(vo->hashMapKey()), object);
    return vo;
}

}  // namespace game::vo::item
