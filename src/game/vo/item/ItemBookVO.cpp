/*
 * Builds a book item in two passes: the row is copied by name first, then the static books entry
 * is laid over the texts, rarity, exchange score and spirit_level.
 */
#include "game/vo/item/ItemBookVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::item {

RT_DEFINE_CLASS(ItemBookVO, "game.vo.item.ItemBookVO") {
    c.var(u"spirit_level", &ItemBookVO::spirit_level).constructible();
}

rt::Ref<ItemBookVO> ItemBookVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ItemBookVO>();
    VOUtil::copyRow(*vo, object);
    // The lookup key is the item_id that copyRow has just filled in.
    const auto statics = game::common::StaticData::getInstance();
    VOUtil::overlay(*vo, statics->entryOf(statics->booksStaticData(), rt::Value(vo->item_id)),
                    {u"name", u"title", u"introduction", u"rare", u"exchange_require_score", u"spirit_level", u"source"});
    return vo;
}

}  // namespace game::vo::item
