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
    const auto statics = game::common::StaticData::getInstance();
    // The table is keyed by role_item_id like every props map, so its row of this item_id is
    // found by walking it (the static table is small).
    const auto& table = statics->propsStaticData();
    rt::Value entry;
    if (table && table->_arr && !statics->building(table)) {
        for (const rt::Value& v : table->_arr->items()) {
            if (auto row = v.as<ItemPropVO>(); row && row->item_id == vo->item_id) {
                entry = v;
                break;
            }
        }
    }
    VOUtil::overlay(*vo, entry, {u"series", u"introduction", u"name", u"rare", u"title", u"direct_use"});
    return vo;
}

}  // namespace game::vo::item
