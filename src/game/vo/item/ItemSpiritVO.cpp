/*
 * Builds a spirit item from a source row, then overlays the static spirits entry, which supplies
 * spirit_level beside the texts, rarity and exchange score.
 */
#include "game/vo/item/ItemSpiritVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::item {

RT_DEFINE_CLASS(ItemSpiritVO, "game.vo.item.ItemSpiritVO") {
    c.var(u"spirit_level", &ItemSpiritVO::spirit_level).constructible();
}

rt::Ref<ItemSpiritVO> ItemSpiritVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ItemSpiritVO>();
    VOUtil::copyRow(*vo, object);
    const auto statics = game::common::StaticData::getInstance();
    // The entry is found by the copied item_id, so the copy has to run first.
    VOUtil::overlay(*vo, statics->entryOf(statics->spiritsStaticData(), rt::Value(vo->item_id)),
                    {u"name", u"title", u"introduction", u"rare", u"exchange_require_score", u"spirit_level", u"source"});
    return vo;
}

}  // namespace game::vo::item
