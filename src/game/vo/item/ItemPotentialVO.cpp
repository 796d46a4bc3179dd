/*
 * Builds an item of the potential kind from a source row, with texts, rarity and exchange score
 * overlaid from its static entry; it has only the base fields.
 */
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
    const auto statics = game::common::StaticData::getInstance();
    // Runs after copyRow, which supplies the item_id used as key.
    VOUtil::overlay(*vo, statics->entryOf(statics->potentialStaticData(), rt::Value(vo->item_id)),
                    {u"name", u"title", u"introduction", u"rare", u"exchange_require_score", u"source"});
    return vo;
}

}  // namespace game::vo::item
