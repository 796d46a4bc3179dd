/*
 * Builds an item of the exps kind from a source row; it adds no fields of its own, so only base
 * fields are registered, copied and overlaid.
 */
#include "game/vo/item/ItemExpsVo.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::item {

RT_DEFINE_CLASS(ItemExpsVo, "game.vo.item.ItemExpsVo") {
    c.constructible();
}

rt::Ref<ItemExpsVo> ItemExpsVo::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ItemExpsVo>();
    VOUtil::copyRow(*vo, object);
    const auto statics = game::common::StaticData::getInstance();
    // Needs the item_id set by copyRow.
    VOUtil::overlay(*vo, statics->entryOf(statics->expsStaticData(), rt::Value(vo->item_id)),
                    {u"name", u"title", u"introduction", u"rare", u"exchange_require_score", u"source"});
    return vo;
}

}  // namespace game::vo::item
