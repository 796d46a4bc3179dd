/*
 * Builds a treasure map item from a source row, then overlays the static maps entry for its texts,
 * search area, harbours, probability and reuse flag.
 */
#include "game/vo/item/ItemMapVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::item {

RT_DEFINE_CLASS(ItemMapVO, "game.vo.item.ItemMapVO") {
    c.var(u"probability", &ItemMapVO::probability).var(u"certain_price", &ItemMapVO::certain_price)
        .var(u"available", &ItemMapVO::available)
        .var(u"scope", &ItemMapVO::scope)
        .var(u"harbors", &ItemMapVO::harbors)
        .var(u"is_reusable", &ItemMapVO::is_reusable)
        .constructible();
}

rt::Ref<ItemMapVO> ItemMapVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ItemMapVO>();
    VOUtil::copyRow(*vo, object);
    const auto statics = game::common::StaticData::getInstance();
    // certain_price and available are not overlaid: they stay as the row gave them, and a row
    // without them leaves 0 and true.
    VOUtil::overlay(*vo, statics->entryOf(statics->mapsStaticData(), rt::Value(vo->item_id)),
                    {u"introduction", u"name", u"rare", u"scope", u"title", u"harbors", u"probability", u"is_reusable", u"source"});
    return vo;
}

}  // namespace game::vo::item
