#include "game/vo/item/ItemPropVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::item {

RT_DEFINE_CLASS(ItemPropVO, "game.vo.item.ItemPropVO") {
    c.var(u"series", &ItemPropVO::series)
        .var(u"direct_use", &ItemPropVO::direct_use)
        .constructible();
}

rt::Value ItemPropVO::hashMapKey() const {
    return rt::Value(role_item_id);
}

rt::Ref<ItemPropVO> ItemPropVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ItemPropVO>();
    VOUtil::copyRow(*vo, object);
    rt::Value found = game::common::StaticData::getInstance()->propsStaticData()->getValueByKey(vo->item_id);
    if (auto entry = found.as<ItemPropVO>(); entry && entry != vo) {
        vo->series = entry->series;
        vo->introduction = entry->introduction;
        vo->name = entry->name;
        vo->rare = entry->rare;
        vo->title = entry->title;
        vo->direct_use = entry->direct_use;
    }
    return vo;
}

}  // namespace game::vo::item
